// Candidate segmentations of one sentence and the tag candidates of their words.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sirvan {

struct TagCandidate {
    std::int32_t tag = 0;
    int symbol = 0;         // index of the tag in the transition table in use
    double cost = 0;        // emission cost; after Viterbi, cost of the best path ending here
    double nameTerm = 0;    // this word's share of a name cost when it plays this role
    int back = -1;          // chosen candidate of the previous word
};

struct SegWord {
    std::string_view text;  // dictionary form, as in the graph
    std::int32_t startAtom = 0;
    std::int32_t endAtom = 0;
    std::int32_t node = 0;  // the search node ending this word: one per beginning of a segmentation
    std::span<TagCandidate> candidates;
    int chosen = -1;  // index into candidates
};

struct Segmentation {
    std::span<SegWord> words;  // from the "始##始" word to the "末##末" word
    double cost = 0;           // of the best tag path
};

// Segmentations best first; they view one shared word store.
struct SegmentationList {
    SegmentationList() = default;
    SegmentationList(SegmentationList&&) = default;
    SegmentationList& operator=(SegmentationList&&) = default;
    SegmentationList(const SegmentationList&) = delete;
    SegmentationList& operator=(const SegmentationList&) = delete;

    std::vector<SegWord> words;
    std::vector<Segmentation> items;
};

}  // namespace sirvan
