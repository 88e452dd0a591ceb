// Part-of-speech tagging of the best segmentations and the final choice.
#pragma once

#include <vector>

#include "candidate_cache.h"
#include "context_stat.h"
#include "dictionary.h"
#include "segmentation.h"
#include "viterbi.h"
#include "word_graph.h"

namespace sirvan {

inline constexpr int kTaggedSegmentations = 10;

struct PosModel {
    const CDictionary& core;
    const CContextStat& table;
    const TransitionCosts& costs;
};

// Candidates of a word from the graph slot that holds it.
void PosCandidates(const SegWord& word, const WordGraph& graph, const PosModel& model,
                   std::vector<TagCandidate>& out);

// Tags one segmentation; its candidates are kept in `storage`.
void TagPartsOfSpeech(Segmentation& segmentation, CandidateCache& cache, const PosModel& model,
                      std::vector<TagCandidate>& storage);

// Tags the first ten and returns the cheapest, the earlier of equal costs;
// nullptr for an empty list. `storage` keeps the tagged candidates.
const Segmentation* RankSegmentations(SegmentationList& list, const WordGraph& graph, const PosModel& model,
                                      std::vector<std::vector<TagCandidate>>& storage);

}  // namespace sirvan
