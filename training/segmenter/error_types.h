// The commonest kinds of error of an analysis against its gold words: gold
// words missed because the analysis cut inside them or joined them with a
// neighbour (seen in training or not), words it made that the gold lacks,
// and the tags it gave correctly cut words instead of the gold tag.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "gold_words.h"

namespace segtrain {

class ErrorTypes {
public:
    void Add(const std::string& clauseText, const std::vector<GoldWord>& gold, const std::vector<GoldWord>& predicted,
             const std::unordered_set<std::string>& vocabulary);
    // The counts of each kind and its `top` commonest items (GBK).
    void Print(std::ostream& out, std::size_t top) const;

    // word/tag or gold tag > given tag -> count, by kind.
    std::map<std::string, std::map<std::string, std::int64_t>> kinds;
};

}  // namespace segtrain
