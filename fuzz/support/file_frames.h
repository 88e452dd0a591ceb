// Several files carried in one fuzz input: every file but the last is a
// 32-bit little-endian length and that many bytes (cut short by the end of
// the input); the last file is the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Always `count` files; missing ones are empty.
std::vector<std::string_view> splitFrames(const std::uint8_t* data, std::size_t size, std::size_t count);

std::string joinFrames(const std::vector<std::string>& files);

}  // namespace fuzz
