// The person and place role models, counted on the words of the first
// segmentation search so that recognition meets at run time what was counted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "clauses.h"
#include "model_counts.h"

namespace segtrain {

// Role codes of the sentence markers in both role tables.
inline constexpr std::int32_t kBeginRole = 100;
inline constexpr std::int32_t kEndRole = 101;

struct CutWord {
    std::string form;  // the graph form the recognition looks up
    Span span;         // in the clause text
};

struct RoleModel {
    DictionaryCounts lexicon;  // form -> role -> count, role 0 left to the core dictionary
    ContextCounts table;       // role sequences framed by kBeginRole and kEndRole

    void AddSequence(const std::vector<CutWord>& cut, const std::vector<int>& roles);
    void Merge(const RoleModel& other);
};

struct NameModels {
    RoleModel persons;
    RoleModel places;

    // cut: the words strictly between the markers.
    void AddClause(const Clause& clause, const std::vector<CutWord>& cut, const SurnameSet& commonSurnames);
    void Merge(const NameModels& other);
};

// The person lexicon as written: a character seen in one given-name role (C,
// D or E) is filed once in each of the others it lacks, as given-name
// characters change places freely and the corpus shows each in few names.
DictionaryCounts ShareGivenRoles(const DictionaryCounts& persons);

// Writes person.dct, person.ctx, place.dct and place.ctx into folder.
bool WriteNameModels(const NameModels& models, const std::filesystem::path& folder);

}  // namespace segtrain
