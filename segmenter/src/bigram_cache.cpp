#include "bigram_cache.h"

#include "search.h"

namespace sirvan {

BigramCache::BigramCache(int atomCount, const CDictionary& core, const CDictionary& bigram)
    : core_(core),
      bigram_(bigram),
      atomCount_(atomCount),
      entries_(std::make_unique_for_overwrite<Entry[]>(static_cast<std::size_t>(atomCount) * kMaxSearchedAtoms *
                                                        kMaxSearchedAtoms)),
      filled_(static_cast<std::size_t>(atomCount) * kMaxSearchedAtoms * kMaxSearchedAtoms, 0) {}

double BigramCache::LogProbability(const GraphWord& prev, const GraphWord& next) {
    const int prevSpan = prev.endAtom - prev.startAtom;
    const int nextSpan = next.endAtom - next.startAtom;
    if (prevSpan >= kMaxSearchedAtoms || nextSpan >= kMaxSearchedAtoms || prev.startAtom >= atomCount_) {
        return BigramLogProbability(prev, next, core_, bigram_);
    }
    const std::size_t index =
        (static_cast<std::size_t>(prev.startAtom) * kMaxSearchedAtoms + prevSpan) * kMaxSearchedAtoms + nextSpan;
    Entry& entry = entries_[index];
    const bool current = filled_[index] && entry.prevText == prev.text.data() && entry.prevLength == prev.text.size() &&
                         entry.prevTag == prev.tag && entry.prevValue == prev.value &&
                         entry.nextText == next.text.data() && entry.nextLength == next.text.size();
    if (!current) {
        filled_[index] = 1;
        entry = {prev.text.data(), prev.text.size(), prev.tag,  prev.value,
                 next.text.data(), next.text.size(), BigramLogProbability(prev, next, core_, bigram_)};
    }
    return entry.logProbability;
}

}  // namespace sirvan
