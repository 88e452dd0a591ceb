// The three models that the segmentation search and the tagger read: the core
// dictionary, the word-pair dictionary and the part-of-speech table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "clauses.h"
#include "model_counts.h"

namespace segtrain {

// Which parts of Chinese person names are filed in the core dictionary. Parts
// left out are found by name recognition instead, which joins the name; a
// surname standing alone is always filed, as no pattern recognises it.
enum class NamePolicy { kKeepNames, kKeepSurnames, kDropNames };

// One word of a clause as the models count it: a graph unit, or a whole
// person name kept out of the core dictionary (which the search then meets
// only as a recognised name with its whole text).
struct CountedWord {
    std::string form;
    std::int32_t tag;
    Span span;
    bool inCore;
};

struct CountedClause {
    std::vector<CountedWord> sequence;
    std::vector<CountedWord> filedOnly;  // kept surnames of names counted whole
};

CountedClause CountWords(const Clause& clause, NamePolicy policy, const SurnameSet& commonSurnames);

struct CoreModel {
    // form -> part of speech -> count, with the markers "始##始" (tag 1) and
    // "末##末" (tag 4) once per clause and the placeholders under kPlaceholderTag
    DictionaryCounts words;
    DictionaryCounts bigrams;  // "first@second" -> kBigramTag -> count
    ContextCounts tags;        // part-of-speech sequences framed by the marker tags

    void AddClause(const Clause& clause, NamePolicy policy, const SurnameSet& commonSurnames);
    void Merge(const CoreModel& other);
};

// The core dictionary as written: the counted words, and every GB2312
// delimiter character not seen, once under "w". An atom of its own that no
// dictionary holds would otherwise get the fixed value of 2079997, which
// makes cutting a seen delimiter word such as "……" into its characters the
// cheaper analysis.
DictionaryCounts CoreDictionary(const CoreModel& model);

// Writes Ci.dct, BigramCi.dct and POS.ctx into folder; false when a file
// cannot be written.
bool WriteCoreModel(const CoreModel& model, const std::filesystem::path& folder);

}  // namespace segtrain
