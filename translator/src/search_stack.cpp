#include "search_stack.h"

#include <algorithm>
#include <vector>

namespace qelto {

bool RecombinationOrder::operator()(const SearchHypothesis* a, const SearchHypothesis* b) const {
    // Masks of one search have one length; a plain loop beats a library call on them.
    for (std::size_t i = 0; i < a->coverage.size(); ++i)
        if (a->coverage[i] != b->coverage[i]) return a->coverage[i] < b->coverage[i];
    if (a->sourceEnd != b->sourceEnd) return a->sourceEnd < b->sourceEnd;
    return a->lmContextKey < b->lmContextKey;
}

bool SearchStack::add(SearchHypothesis* x) {
    if (refuses(x->totalScore)) return false;
    auto place = hypotheses_.lower_bound(x);
    if (place != hypotheses_.end() && !RecombinationOrder{}(x, *place)) {  // an equivalent one
        if ((*place)->totalScore >= x->totalScore) return false;
        place = hypotheses_.erase(place);
    }
    hypotheses_.insert(place, x);
    if (x->totalScore > best_) {
        best_ = x->totalScore;
        worst_ = std::max(worst_, best_ + DecoderSettings::kBeamThreshold);
    }
    if (hypotheses_.size() > 2 * DecoderSettings::kMaxStackSize - 1) prune();
    return true;
}

void SearchStack::prune(std::size_t size) {
    if (hypotheses_.size() <= size) return;
    std::vector<SearchHypothesis*> ranked(hypotheses_.begin(), hypotheses_.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto* a, const auto* b) { return a->totalScore > b->totalScore; });
    hypotheses_.clear();
    const float floor = best_ + DecoderSettings::kBeamThreshold;
    for (auto* h : ranked) {
        if (!(h->totalScore > floor) || hypotheses_.size() >= size) break;
        hypotheses_.insert(h);
        if (hypotheses_.size() == size) worst_ = h->totalScore;
    }
}

}  // namespace qelto
