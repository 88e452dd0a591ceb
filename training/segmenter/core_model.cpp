/*
 * Counts the words, word pairs and tag sequences of the gold clauses and writes them as the three
 * model files. CountWords first decides how each clause is seen: unit by unit, or with a person
 * name as one word outside the dictionary. AddClause feeds that view to the three tables, framed
 * by the begin and end markers. CoreDictionary adds unseen delimiters to a copy when the files are
 * written, so the counts themselves stay as they were.
 */
#include "core_model.h"

#include "graph_units.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"
#include "sirvan/model_writer.h"

namespace segtrain {
namespace {

const std::int32_t kPersonTag = sirvan::PackTag("nr");

bool Within(const Span& inner, const Span& outer) {
    return inner.begin >= outer.begin && inner.end <= outer.end;
}

// True also when no part of the name lies inside the span.
bool IsSurname(const Span& span, const GoldName& name) {
    for (const NamePart& part : name.parts)
        if (Within(part.span, span) && part.role != 'B') return false;
    return true;
}

// The pointer leads into names, which must stay alive and unchanged while it is used.
const GoldName* NameHolding(const Span& span, const std::vector<GoldName>& names) {
    for (const GoldName& name : names)
        if (Within(span, name.span())) return &name;
    return nullptr;
}

bool IsPlaceholder(const std::string& form) { return form == kNumberWord || form == kStringWord; }

// Only words filed under a row are looked up; the others (characters of class
// other, Chinese characters outside GB2312) are counted in the tag table only.
bool Fileable(const std::string& form) { return sirvan::RowOf(form).has_value(); }

}  // namespace

CountedClause CountWords(const Clause& clause, NamePolicy policy, const SurnameSet& commonSurnames) {
    std::vector<GoldName> persons = GoldPersons(clause.tokens, commonSurnames);
    CountedClause out;
    const GoldName* open = nullptr;  // the dropped name the last sequence word stands for
    for (const GraphUnit& unit : ClauseUnits(clause.tokens)) {
        const GoldName* name = unit.tag == kPersonTag ? NameHolding(unit.span, persons) : nullptr;
        bool dropped = name != nullptr && policy != NamePolicy::kKeepNames && RecognisableName(*name);
        if (!dropped) {
            out.sequence.push_back({unit.form, unit.tag, unit.span, Fileable(unit.form)});
            open = nullptr;
            continue;
        }
        // The surname is filed besides being part of the whole name, but takes no place in the
        // sequence.
        if (policy == NamePolicy::kKeepSurnames && IsSurname(unit.span, *name))
            out.filedOnly.push_back({unit.form, unit.tag, unit.span, true});
        // Units of one name that follow each other grow a single entry: a surname at 0-2 and a
        // given name at 2-6 end as one word over 0-6, its text taken from the clause. A kept unit
        // in between resets open, so the next part starts a new entry.
        if (open == name) {
            CountedWord& whole = out.sequence.back();
            whole.span.end = unit.span.end;
            whole.form = clause.text.substr(whole.span.begin, whole.span.end - whole.span.begin);
        } else {
            out.sequence.push_back({unit.form, kPersonTag, unit.span, false});
            open = name;
        }
    }
    return out;
}

void CoreModel::AddClause(const Clause& clause, NamePolicy policy, const SurnameSet& commonSurnames) {
    CountedClause counted = CountWords(clause, policy, commonSurnames);
    words.Add(std::string(kBeginMarker), kBeginTag);
    words.Add(std::string(kEndMarker), kEndTag);
    // These count as words only and enter neither the pairs nor the tag sequence.
    for (const CountedWord& word : counted.filedOnly) words.Add(word.form, word.tag);

    std::vector<std::int32_t> tagSequence{kBeginTag};
    std::string previous(kBeginMarker);
    for (const CountedWord& word : counted.sequence) {
        // A placeholder is filed under its own tag, while the tag sequence below keeps the real
        // part of speech.
        if (word.inCore) words.Add(word.form, IsPlaceholder(word.form) ? kPlaceholderTag : word.tag);
        // Only the first word of a pair has to be fileable. A clause of two fileable words A and B
        // gives begin@A, A@B and B@end, if the begin marker is fileable too.
        if (Fileable(previous)) bigrams.Add(sirvan::BigramKey(previous, word.form), sirvan::kBigramTag);
        tagSequence.push_back(word.tag);
        previous = word.form;
    }
    if (Fileable(previous)) bigrams.Add(sirvan::BigramKey(previous, kEndMarker), sirvan::kBigramTag);
    tagSequence.push_back(kEndTag);
    tags.AddSequence(tagSequence);
}

void CoreModel::Merge(const CoreModel& other) {
    words.Merge(other.words);
    bigrams.Merge(other.bigrams);
    tags.Merge(other.tags);
}

DictionaryCounts CoreDictionary(const CoreModel& model) {
    DictionaryCounts core = model.words;
    const std::int32_t delimiterTag = sirvan::PackTag("w");
    auto addUnseen = [&](std::string character) {
        if (sirvan::CharClass(character, 0) == sirvan::kClassDelimiter && core.Total(character) == 0)
            core.Add(character, delimiterTag);
    };
    for (char c : std::string_view("\"!,.?()[]{}+=")) addUnseen(std::string(1, c));
    // Each lead byte is tried with 94 trail bytes, and addUnseen keeps just the delimiters among
    // them.
    for (int lead : {0xA1, 0xA3})
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            addUnseen({static_cast<char>(lead), static_cast<char>(trail)});
    return core;
}

// Stops at the first failure, so files written before it stay in the folder.
bool WriteCoreModel(const CoreModel& model, const std::filesystem::path& folder) {
    return sirvan::WriteDictionary(folder / "Ci.dct", CoreDictionary(model).Words()) &&
           sirvan::WriteDictionary(folder / "BigramCi.dct", model.bigrams.Words()) &&
           sirvan::WriteContextTable(folder / "POS.ctx", model.tags.Table());
}

}  // namespace segtrain
