// Tag candidates shared by the segmentations of one search. A word's list
// depends only on its atoms, and the best-path costs of its candidates only
// on the words before it; segmentations that begin alike end those words in
// the same search node, so each node's candidates are made and costed once.
#pragma once

#include <functional>
#include <vector>

#include "segmentation.h"

namespace sirvan {

class TagLattice {
public:
    using Maker = std::function<void(const SegWord&, std::vector<TagCandidate>&)>;

    // Candidates for the words of the first `count` segmentations of `list`.
    TagLattice(const SegmentationList& list, std::size_t count, int atomCount, const Maker& maker);
    TagLattice(const TagLattice&) = delete;
    TagLattice& operator=(const TagLattice&) = delete;

    // Points the words at their nodes' candidates and clears their choices.
    void Attach(Segmentation& segmentation);
    // Points one word at its node's candidates.
    void Attach(SegWord& word) {
        const Range& node = nodes_[word.node];
        word.candidates =
            std::span<TagCandidate>(candidates_.data() + node.offset, static_cast<std::size_t>(node.count));
    }

    // Whether the best-path costs of a node's candidates are final.
    bool Costed(int node) const { return costed_[node] != 0; }
    void SetCosted(int node) { costed_[node] = 1; }

private:
    struct Range {
        int offset = -1;
        int count = 0;
    };
    std::vector<Range> spans_;  // emission lists per (start atom, atoms - 1)
    std::vector<TagCandidate> made_;
    std::vector<Range> nodes_;  // per search node, into candidates_
    std::vector<TagCandidate> candidates_;
    std::vector<char> costed_;
};

}  // namespace sirvan
