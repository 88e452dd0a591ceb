// The analysis of one sentence, from GBK text to " word/tag" items.
#pragma once

#include <string>
#include <string_view>

#include "models.h"
#include "segmentation.h"
#include "word_graph.h"

namespace sirvan {

// Longest sentence that fits the 500-byte frame with both markers.
inline constexpr std::size_t kMaxSentenceBytes = 487;

// Labels the roles of every segmentation in order and writes the person and
// place names they show into the graph.
void RecogniseNames(SegmentationList& segmentations, WordGraph& graph, const SegmenterModels& models);

// The result text for one sentence; empty for an empty sentence and for one
// longer than kMaxSentenceBytes.
std::string AnalyseSentence(const SegmenterModels& models, std::string_view sentence);

}  // namespace sirvan
