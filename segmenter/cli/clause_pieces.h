// Cuts a GBK line into the pieces the program sends to the segmenter: after
// each clause delimiter, and into chunks of at most 130 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tavelin/engine_binding.h>

namespace sirvan {

using tavelin::kChunkCharacters;

std::vector<std::string> ClausePieces(std::string_view line);

}  // namespace sirvan
