/*
 * Remembers the log probability of word pairs in a flat table addressed by the first word's start
 * and both words' spans. LogProbability computes a value when its slot is unfilled or holds other
 * words, then serves repeats from the table. Prefetch applies the same test without changing
 * anything.
 */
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

// The start of `next` is not part of the index, as it follows from `prev` when the words are
// adjacent. With a limit of 10, start 3 and spans 1 and 0 give (3 * 10 + 1) * 10 + 0 = 310. Longer
// spans get no entry.
std::size_t BigramCache::IndexOf(const GraphWord& prev, const GraphWord& next) const {
    const int prevSpan = prev.endAtom - prev.startAtom;
    const int nextSpan = next.endAtom - next.startAtom;
    if (prevSpan >= kMaxSearchedAtoms || nextSpan >= kMaxSearchedAtoms || prev.startAtom >= atomCount_) return kNoEntry;
    return (static_cast<std::size_t>(prev.startAtom) * kMaxSearchedAtoms + prevSpan) * kMaxSearchedAtoms + nextSpan;
}

bool BigramCache::Current(std::size_t index, const GraphWord& prev, const GraphWord& next) const {
    const Entry& entry = entries_[index];
    // `filled_` must be tested first, since an unfilled entry is uninitialised. Texts are compared
    // by address and length, not by content.
    return filled_[index] && entry.prevText == prev.text.data() && entry.prevLength == prev.text.size() &&
           entry.prevTag == prev.tag && entry.prevValue == prev.value && entry.nextText == next.text.data() &&
           entry.nextLength == next.text.size();
}

void BigramCache::Prefetch(const GraphWord& prev, const GraphWord& next) const {
    const std::size_t index = IndexOf(prev, next);
    if (index == kNoEntry || !Current(index, prev, next)) bigram_.PrefetchPair(prev.text, next.text);
}

double BigramCache::LogProbability(const GraphWord& prev, const GraphWord& next) {
    const std::size_t index = IndexOf(prev, next);
    // Pairs without a slot are computed afresh on every call.
    if (index == kNoEntry) return BigramLogProbability(prev, next, core_, bigram_);
    if (!Current(index, prev, next)) {
        filled_[index] = 1;
        entries_[index] = {prev.text.data(), prev.text.size(), prev.tag,  prev.value,
                           next.text.data(), next.text.size(), BigramLogProbability(prev, next, core_, bigram_)};
    }
    return entries_[index].logProbability;
}

}  // namespace sirvan
