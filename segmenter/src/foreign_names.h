// Characters typical of transliterated foreign names.
#pragma once

#include <span>

#include "segmentation.h"

namespace sirvan {

// The largest of the counts of the words' characters that belong to each of
// the three foreign-name character sets (transliterated, Japanese, Russian).
int ForeignNameCount(std::span<const SegWord> words);

}  // namespace sirvan
