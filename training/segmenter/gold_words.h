// The gold words an analysis is scored against. The corpus and the segmenter
// follow different conventions in three places, so besides the corpus words
// as they stand ("raw") a normalised gold is made:
//   1. the surname and given name of a Chinese person name (consecutive nr
//      words) are one nr word, as recognition joins them;
//   2. a word whose first character can start no dictionary word (a number or
//      a Latin letter, as in "１９９８年") is split into its graph units, the
//      numbers tagged m and letter runs nx;
//   3. a run of number units and single numeral characters is one m word, as
//      the segmenter prints it;
//   4. such a run and a time unit after it tagged t are one t word, as the
//      corpus and the segmenter write a point in time ("１９９８年/t").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "name_roles.h"

namespace segtrain {

struct GoldWord {
    Span span;
    std::string tag;
};

std::vector<GoldWord> RawGold(const std::vector<GoldToken>& tokens);
std::vector<GoldWord> NormalisedGold(const std::vector<GoldToken>& tokens, const SurnameSet& commonSurnames);

// Whether a printed word of the segmenter's output is a number item: the
// placeholder "未##数" or one of its numeral characters.
bool IsNumeralUnit(const std::string& form);

}  // namespace segtrain
