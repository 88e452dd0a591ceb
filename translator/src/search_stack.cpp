/*
 * Keeps at most one hypothesis for each recombination state in a hash table of fixed size with
 * linear probing. add enters a hypothesis or replaces a lower-scored equivalent, updates the score
 * bounds and prunes when the stack is full; prune rebuilds the table from the best entries. The
 * hash, areEquivalent and RecombinationOrder all read coverage, source end and language-model
 * context, and must change together. The table holds plain pointers, and nothing here frees the
 * hypotheses it drops.
 */
#include "search_stack.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qelto {

bool RecombinationOrder::operator()(const SearchHypothesis* a, const SearchHypothesis* b) const {
    // Masks of one search have one length; a plain loop beats a library call on them.
    for (std::size_t i = 0; i < a->coverage.size(); ++i)
        if (a->coverage[i] != b->coverage[i]) return a->coverage[i] < b->coverage[i];
    if (a->sourceEnd != b->sourceEnd) return a->sourceEnd < b->sourceEnd;
    return compare(a->lmContextKey, b->lmContextKey) < 0;
}

namespace {

constexpr std::size_t kSlots = 1024;  // a stack is pruned when it reaches 400
// Keeps the table at most two fifths full, so probes stay short and slotFor can count on an empty
// slot to end its loop.
static_assert(kSlots * 2 >= (2 * DecoderSettings::kMaxStackSize) * 5);

std::uint64_t recombinationHash(const SearchHypothesis& h) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](unsigned char byte) { hash = (hash ^ byte) * 0x100000001b3ull; };
    // The mask eight bytes at a time: it is the longest part.
    std::size_t i = 0;
    for (; i + 8 <= h.coverage.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, h.coverage.data() + i, 8);
        hash = (hash ^ chunk) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    for (; i < h.coverage.size(); ++i) mix(h.coverage[i]);
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(h.sourceEnd >> shift));
    // No separator is mixed in between the two parts, because keys that match as a whole but are
    // divided differently are equal and must hash alike.
    for (const char c : h.lmContextKey.first) mix(static_cast<unsigned char>(c));
    for (const char c : h.lmContextKey.second) mix(static_cast<unsigned char>(c));
    return hash;
}

}  // namespace

bool areEquivalent(const SearchHypothesis& a, const SearchHypothesis& b) {
    return a.sourceEnd == b.sourceEnd && std::ranges::equal(a.coverage, b.coverage) &&
           a.lmContextKey == b.lmContextKey;
}

SearchStack::SearchStack() : slots_(kSlots) {}

SearchStack::Slot& SearchStack::slotFor(const SearchHypothesis& x, std::uint64_t hash) {
    // The mask wraps the index because kSlots is a power of two. An empty slot proves that x has
    // no equivalent, since entries are never removed singly.
    for (std::size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
        Slot& slot = slots_[i];
        if (!slot.hypothesis || (slot.hash == hash && areEquivalent(*slot.hypothesis, x))) return slot;
    }
}

bool SearchStack::add(SearchHypothesis* x) {
    if (refuses(x->totalScore)) return false;
    const std::uint64_t hash = recombinationHash(*x);
    Slot& slot = slotFor(*x, hash);
    if (slot.hypothesis) {
        // On equal scores the earlier hypothesis stays. A replacement leaves size_ and the stored
        // hash as they are.
        if (slot.hypothesis->totalScore >= x->totalScore) return false;
        slot.hypothesis = x;
    } else {
        slot = {hash, x};
        ++size_;
    }
    if (x->totalScore > best_) {
        best_ = x->totalScore;
        // Entries that a new best pushes below the beam stay in the table until a prune removes
        // them.
        worst_ = std::max(worst_, best_ + DecoderSettings::kBeamThreshold);
    }
    // This may drop x itself, so a result of true does not promise that x is still in the stack.
    if (size_ > 2 * DecoderSettings::kMaxStackSize - 1) prune();
    return true;
}

std::vector<SearchHypothesis*> SearchStack::hypotheses() const {
    std::vector<SearchHypothesis*> ordered;
    ordered.reserve(size_);
    for (const auto& slot : slots_)
        if (slot.hypothesis) ordered.push_back(slot.hypothesis);
    std::sort(ordered.begin(), ordered.end(), RecombinationOrder{});
    return ordered;
}

std::vector<SearchHypothesis*> SearchStack::hypothesesByScore() const {
    std::vector<SearchHypothesis*> ordered;
    ordered.reserve(size_);
    for (const auto& slot : slots_)
        if (slot.hypothesis) ordered.push_back(slot.hypothesis);
    std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        if (a->totalScore != b->totalScore) return a->totalScore > b->totalScore;
        // No two entries are equivalent, so this leaves no ties and the order does not depend on
        // slot positions.
        return RecombinationOrder{}(a, b);
    });
    return ordered;
}

// Keeps the first size hypotheses in the order of falling scores (equal
// scores in recombination order, so pruning is repeatable), as far as they lie
// above the beam. Only which ones are kept matters, so they need no sorting.
void SearchStack::prune(std::size_t size) {
    if (size_ <= size) return;
    std::vector<Slot> ranked;
    ranked.reserve(size_);
    for (const auto& slot : slots_)
        if (slot.hypothesis) ranked.push_back(slot);
    const auto better = [](const Slot& a, const Slot& b) {
        if (a.hypothesis->totalScore != b.hypothesis->totalScore)
            return a.hypothesis->totalScore > b.hypothesis->totalScore;
        return RecombinationOrder{}(a.hypothesis, b.hypothesis);
    };
    // size must be at least 1. Afterwards the entry at size - 1 is the worst of the kept ones, so
    // ranked.back() can supply worst_ below.
    std::nth_element(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(size - 1), ranked.end(), better);
    ranked.resize(size);

    // Clearing single slots would cut probe runs that pass over them, so the whole table is
    // refilled, using the stored hashes.
    slots_.assign(kSlots, Slot{});
    size_ = 0;
    const float floor = best_ + DecoderSettings::kBeamThreshold;
    for (const auto& kept : ranked) {
        if (!(kept.hypothesis->totalScore > floor)) continue;
        slotFor(*kept.hypothesis, kept.hash) = kept;
        ++size_;
    }
    // If the beam removed some of the ranked entries, the stack still has room and worst_ stays as
    // it was.
    if (size_ == size) worst_ = ranked.back().hypothesis->totalScore;
}

}  // namespace qelto
