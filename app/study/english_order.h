// The order in which a clause's words go to the translation engine: Chinese
// phrases that English puts elsewhere are moved to where English has them,
// so that the search, which pays for every jump, can go from left to right.
// The phrase table is trained on pairs whose Chinese side is ordered the
// same way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace study {

struct TaggedWord {
    std::string word;  // UTF-8
    std::string tag;
};

// The positions of the words in English order: a permutation of 0 .. n-1.
std::vector<std::size_t> EnglishOrder(const std::vector<TaggedWord>& words);

// The codes of the engine's " || code :: words" segments, which count the
// positions it was given, rewritten to count the clause's own words: a
// phrase over positions a .. b covers the words order[a] .. order[b], placed
// on the first to the last of them.
std::string InClauseOrder(const std::string& result, const std::vector<std::size_t>& order);

}  // namespace study
