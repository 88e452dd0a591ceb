/*
 * Finds the cheapest chain of tag candidates through a segmentation, adding up costs in place in
 * candidates that segmentations share. A forward pass completes the nodes no earlier call has
 * costed, then a backward pass follows the stored back indices. Calls on one lattice must
 * therefore use the same transition costs.
 */
#include "viterbi.h"

#include <cmath>
#include <limits>

namespace sirvan {

// The last symbol, size_ - 1, stands for unknown tags and is passed to the table as -1. size_ must
// stay declared before costs_, whose length is computed from it: 40 symbols give 41 * 41 costs.
TransitionCosts::TransitionCosts(const CContextStat& table)
    : table_(&table), size_(table.Symbols().size() + 1), costs_(size_ * size_) {
    const int unknown = static_cast<int>(size_) - 1;
    for (int prev = 0; prev <= unknown; ++prev) {
        for (int cur = 0; cur <= unknown; ++cur) {
            costs_[prev * size_ + cur] = -std::log(
                table.TransitionProbabilityAt(prev == unknown ? -1 : prev, cur == unknown ? -1 : cur));
        }
    }
}

int TransitionCosts::Symbol(std::int32_t tag) const {
    const int index = table_->SymbolIndex(tag);
    return index >= 0 ? index : static_cast<int>(size_) - 1;
}

void Viterbi(Segmentation& segmentation, const TransitionCosts& costs, TagLattice& lattice) {
    auto& words = segmentation.words;
    if (words.size() < 2) return lattice.Attach(segmentation);
    // The costed words are a beginning of the segmentation: a word is costed
    // only after every word before it. Words are pointed at their candidates
    // as the passes reach them.
    std::size_t first = words.size();
    while (first > 1 && !lattice.Costed(words[first - 1].node)) --first;
    // With five words of which words[1] and words[2] are costed, first is 3 and words[2] supplies
    // the costs to extend.
    lattice.Attach(words[first - 1]);
    for (std::size_t k = first; k < words.size(); ++k) {
        lattice.Attach(words[k]);
        // Costs are added in place below, so a second pass over a shared node would count its
        // transitions twice.
        lattice.SetCosted(words[k].node);
        const auto& before = words[k - 1].candidates;
        if (before.size() == 1) {
            // Most words have one candidate: nothing to choose.
            const TagCandidate& only = before[0];
            for (TagCandidate& candidate : words[k].candidates) {
                candidate.back = 0;
                candidate.cost += only.cost + costs.Cost(only.symbol, candidate.symbol);
            }
            continue;
        }
        for (TagCandidate& candidate : words[k].candidates) {
            double best = std::numeric_limits<double>::infinity();
            int bestIndex = 0;
            for (int p = 0; p < static_cast<int>(before.size()); ++p) {
                const double a = before[p].cost + costs.Cost(before[p].symbol, candidate.symbol);
                // Of equal costs the earlier candidate wins.
                if (a < best) {
                    best = a;
                    bestIndex = p;
                }
            }
            candidate.back = bestIndex;
            candidate.cost += best;
        }
    }
    words.back().chosen = 0;
    segmentation.cost = words.back().candidates[0].cost;
    for (std::size_t k = words.size() - 1; k >= 2; --k) {
        // The forward pass skipped the words before first - 1, but their back is read in the next
        // round.
        if (k < first) lattice.Attach(words[k - 1]);
        words[k - 1].chosen = words[k].candidates[words[k].chosen].back;
    }
    lattice.Attach(words.front());
    words.front().chosen = -1;
}

}  // namespace sirvan
