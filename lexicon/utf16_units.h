// Byte strings <-> 16-bit little-endian units, as in the UTF-16 lists and the map files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

// A trailing odd byte is ignored.
std::vector<std::uint16_t> unitsOf(std::string_view bytes);

std::string bytesOf(const std::vector<std::uint16_t>& units);

}  // namespace lexicon
