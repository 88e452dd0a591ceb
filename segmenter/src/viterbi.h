// First-order Viterbi search over the tag candidates of a segmentation's
// words, shared by part-of-speech tagging and name-role labelling.
#pragma once

#include <cstdint>
#include <vector>

#include "context_stat.h"
#include "segmentation.h"
#include "tag_lattice.h"

namespace sirvan {

// -ln TransitionProbability for every pair of symbols of a table, with one
// extra symbol for tags the table does not know.
class TransitionCosts {
public:
    TransitionCosts() = default;
    explicit TransitionCosts(const CContextStat& table);

    int Symbol(std::int32_t tag) const;
    double Cost(int prev, int cur) const { return costs_[static_cast<std::size_t>(prev) * size_ + cur]; }

private:
    const CContextStat* table_ = nullptr;
    std::size_t size_ = 0;
    std::vector<double> costs_;
};

// Chooses one candidate per word: the last word takes its first candidate
// and the others follow the best path back from it. Sets the segmentation's
// cost. Points the words at their candidates in `lattice`, whose nodes
// already costed are reused.
void Viterbi(Segmentation& segmentation, const TransitionCosts& costs, TagLattice& lattice);

}  // namespace sirvan
