// The text of an analysed sentence: " word/tag" items, number runs as one
// item tagged "m" (or "t" with the time unit that follows them as a point in
// time), trimmed at both ends.
#pragma once

#include <string>

#include "seg_graph.h"
#include "segmentation.h"

namespace sirvan {

// The word as written in the sentence: the texts of its atoms.
std::string SurfaceText(const SegWord& word, const CSegGraph& atoms);

// The words between the two markers, each with the tag of its chosen candidate.
std::string RenderResult(const Segmentation& segmentation, const CSegGraph& atoms);

}  // namespace sirvan
