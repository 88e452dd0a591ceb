// Tag candidates depend only on the word (its atoms and, through them, its
// graph slot), not on the segmentation around it: each word's list is made
// once per sentence and copied into the segmentations that contain it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "segmentation.h"

namespace sirvan {

class CandidateCache {
public:
    using Maker = std::function<void(const SegWord&, std::vector<TagCandidate>&)>;
    CandidateCache(int atomCount, Maker maker);

    // Gives every word of the segmentation a fresh copy of its candidates,
    // stored in `storage` (whose earlier contents are discarded).
    void Assign(Segmentation& segmentation, std::vector<TagCandidate>& storage);

private:
    struct Entry {
        int offset = -1;
        int count = 0;
    };
    std::span<const TagCandidate> Lookup(const SegWord& word);

    Maker maker_;
    std::vector<Entry> entries_;  // per (start atom, atoms - 1)
    std::vector<TagCandidate> made_;
};

}  // namespace sirvan
