#include "tag_lattice.h"

#include <algorithm>

#include "word_graph.h"

namespace sirvan {

TagLattice::TagLattice(const SegmentationList& list, std::size_t count, int atomCount, const Maker& maker)
    : spans_(static_cast<std::size_t>(atomCount) * kRowSlots) {
    count = std::min(count, list.items.size());
    // A path's last node is made after all the others of the path.
    int lastNode = -1;
    for (std::size_t s = 0; s < count; ++s) {
        if (!list.items[s].words.empty()) lastNode = std::max(lastNode, list.items[s].words.back().node);
    }
    nodes_.resize(static_cast<std::size_t>(lastNode + 1));
    costed_.assign(nodes_.size(), 0);
    // Segmentations that share a node share every word before it too. The
    // nodes' room is laid out first and filled in one go.
    std::vector<std::pair<int, const Range*>> copies;  // node, its word's emission list
    std::size_t total = 0;
    for (std::size_t s = 0; s < count; ++s) {
        const auto& words = list.items[s].words;
        for (auto word = words.rbegin(); word != words.rend() && nodes_[word->node].offset < 0; ++word) {
            Range& span = spans_[static_cast<std::size_t>(word->startAtom) * kRowSlots + (word->endAtom - word->startAtom)];
            if (span.offset < 0) {
                span.offset = static_cast<int>(made_.size());
                maker(*word, made_);
                span.count = static_cast<int>(made_.size()) - span.offset;
            }
            nodes_[word->node] = {static_cast<int>(total), span.count};
            total += static_cast<std::size_t>(span.count);
            copies.emplace_back(word->node, &span);
        }
    }
    candidates_.resize(total);
    for (const auto& [node, span] : copies) {
        std::copy_n(made_.begin() + span->offset, span->count, candidates_.begin() + nodes_[node].offset);
    }
}

void TagLattice::Attach(Segmentation& segmentation) {
    for (SegWord& word : segmentation.words) {
        Attach(word);
        word.chosen = -1;
    }
}

}  // namespace sirvan
