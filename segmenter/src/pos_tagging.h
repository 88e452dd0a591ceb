// Part-of-speech tagging of the best segmentations and the final choice.
#pragma once

#include <memory>
#include <vector>

#include "context_stat.h"
#include "dictionary.h"
#include "segmentation.h"
#include "tag_lattice.h"
#include "viterbi.h"
#include "word_graph.h"

namespace sirvan {

inline constexpr int kTaggedSegmentations = 10;
// What each word adds to a tagged segmentation's cost in the ranking: the
// tag costs alone favour pieces whose tags follow each other well (measured
// on the held-out days: 2 against 0 to 4).
inline constexpr double kWordCost = 2;

struct PosModel {
    const CDictionary& core;
    const CContextStat& table;
    const TransitionCosts& costs;
};

// Candidates of a word from the graph slot that holds it.
void PosCandidates(const SegWord& word, const WordGraph& graph, const PosModel& model,
                   std::vector<TagCandidate>& out);

// Candidates of the words of the segmentations that are tagged.
std::unique_ptr<TagLattice> PosLattice(const SegmentationList& list, const WordGraph& graph, const PosModel& model);

void TagPartsOfSpeech(Segmentation& segmentation, TagLattice& lattice, const PosModel& model);

// Tags the first ten and returns the cheapest with kWordCost a word, the
// earlier of equal costs; nullptr for an empty list. The chosen tags stay
// valid with `lattice`.
const Segmentation* RankSegmentations(SegmentationList& list, TagLattice& lattice, const PosModel& model);

}  // namespace sirvan
