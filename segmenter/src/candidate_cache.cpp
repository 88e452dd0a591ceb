/*
 * Builds each word's tag candidates on first use, appends them to one shared vector and copies
 * them out per segmentation. Lookup fills and reads that vector; Assign hands the copies to the
 * words.
 */
#include "candidate_cache.h"

#include "word_graph.h"

namespace sirvan {

CandidateCache::CandidateCache(int atomCount, Maker maker)
    : maker_(std::move(maker)), entries_(static_cast<std::size_t>(atomCount) * kRowSlots) {}

std::span<const TagCandidate> CandidateCache::Lookup(const SegWord& word) {
    Entry& entry = entries_[static_cast<std::size_t>(word.startAtom) * kRowSlots + (word.endAtom - word.startAtom)];
    // A negative offset means not made yet, so an empty list is also remembered. Offsets survive
    // growth of `made_`, whereas a returned span may not outlive the next Lookup.
    if (entry.offset < 0) {
        entry.offset = static_cast<int>(made_.size());
        maker_(word, made_);
        entry.count = static_cast<int>(made_.size()) - entry.offset;
    }
    return std::span<const TagCandidate>(made_).subspan(entry.offset, entry.count);
}

void CandidateCache::Assign(Segmentation& segmentation, std::vector<TagCandidate>& storage) {
    // The first pass makes and counts all lists, so `storage` reaches its final size before any
    // word points into it.
    std::size_t total = 0;
    for (const SegWord& word : segmentation.words) total += Lookup(word).size();
    storage.resize(total);
    std::size_t used = 0;
    for (SegWord& word : segmentation.words) {
        const auto made = Lookup(word);
        std::copy(made.begin(), made.end(), storage.begin() + used);
        word.candidates = std::span<TagCandidate>(storage).subspan(used, made.size());
        word.chosen = -1;
        used += made.size();
    }
}

}  // namespace sirvan
