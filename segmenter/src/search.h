// N-best search of the word graph by word-pair statistics.
#pragma once

#include "bigram_cache.h"
#include "dictionary.h"
#include "segmentation.h"
#include "word_graph.h"

namespace sirvan {

inline constexpr int kBeamWidth = 200;
// Longer words than the six atoms first searched: 中华人民共和国 is seven.
inline constexpr int kMaxSearchedAtoms = 12;

struct PathNode {
    const GraphWord* word;
    std::int32_t endAtom;
    double score;        // sum of natural-log bigram probabilities; higher is better
    std::int32_t previous;  // index of the node this one extends, -1 for the start
};

// Natural log of the probability of `next` following `prev`.
double BigramLogProbability(const GraphWord& prev, const GraphWord& next, const CDictionary& core,
                            const CDictionary& bigram);

// At most 200 segmentations, best first. Each atom position keeps its 200
// best paths; of equal scores the one extending the earlier position wins,
// then the one extending the better-ranked path there.
SegmentationList SearchSegmentations(const WordGraph& graph, const CDictionary& core, const CDictionary& bigram);
// The same, with word-pair probabilities kept across searches of one
// sentence; only the best `results` are made, which are the first of the 200.
SegmentationList SearchSegmentations(const WordGraph& graph, const CDictionary& core, BigramCache& bigrams,
                                     std::size_t results = kBeamWidth);

}  // namespace sirvan
