/*
 * Counts role lexicons and role sequences for persons and places over the same cut, and writes
 * them as four files. AddClause derives the names from the gold tokens and passes the resulting
 * roles to both models; models counted separately can be joined with Merge before writing.
 */
#include "role_model.h"

#include <algorithm>
#include <iterator>

#include "name_roles.h"

namespace segtrain {

// roles must be as long as cut. Role 0 stays out of the lexicon but enters the sequence, so that
// transitions to and from it are counted; n words give n + 2 entries.
void RoleModel::AddSequence(const std::vector<CutWord>& cut, const std::vector<int>& roles) {
    std::vector<std::int32_t> sequence{kBeginRole};
    for (std::size_t k = 0; k < cut.size(); ++k) {
        if (roles[k] != 0) lexicon.Add(cut[k].form, roles[k]);
        sequence.push_back(roles[k]);
    }
    sequence.push_back(kEndRole);
    table.AddSequence(sequence);
}

void RoleModel::Merge(const RoleModel& other) {
    lexicon.Merge(other.lexicon);
    table.Merge(other.table);
}

void NameModels::AddClause(const Clause& clause, const std::vector<CutWord>& cut,
                           const SurnameSet& commonSurnames) {
    std::vector<Span> spans;
    spans.reserve(cut.size());
    for (const CutWord& word : cut) spans.push_back(word.span);
    std::vector<GoldName> people = GoldPersons(clause.tokens, commonSurnames);
    // The two lists cannot share a word: GoldPersons passes over words of three or more
    // characters, and these have three or four.
    for (GoldName& name : ForeignPersons(clause.tokens)) people.push_back(std::move(name));
    persons.AddSequence(cut, PersonRoles(spans, people));
    places.AddSequence(cut, PlaceRoles(spans, GoldPlaces(clause.tokens)));
}

void NameModels::Merge(const NameModels& other) {
    persons.Merge(other.persons);
    places.Merge(other.places);
}

DictionaryCounts ShareGivenRoles(const DictionaryCounts& persons) {
    constexpr std::int32_t kGiven[] = {kGivenFirst, kGivenSecond, kGivenSingle};
    DictionaryCounts shared = persons;
    // Reads the original while adding to the copy: a character with C seven times and nothing else
    // leaves with C 7, D 1 and E 1.
    for (const sirvan::DictionaryWord& entry : persons.Words()) {
        if (std::find(std::begin(kGiven), std::end(kGiven), entry.tag) == std::end(kGiven)) continue;
        for (std::int32_t role : kGiven)
            if (shared.Count(entry.word, role) == 0) shared.Add(entry.word, role);
    }
    return shared;
}

bool WriteNameModels(const NameModels& models, const std::filesystem::path& folder) {
    // Stops at the first failed write, leaving the files already written.
    return sirvan::WriteDictionary(folder / "person.dct", ShareGivenRoles(models.persons.lexicon).Words()) &&
           sirvan::WriteContextTable(folder / "person.ctx", models.persons.table.Table()) &&
           sirvan::WriteDictionary(folder / "place.dct", models.places.lexicon.Words()) &&
           sirvan::WriteContextTable(folder / "place.ctx", models.places.table.Table());
}

}  // namespace segtrain
