// Map files: 16-bit little-endian units, each XOR-ed with one scrambling
// constant that the generator and the loader share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace lexicon {

inline constexpr std::uint16_t kMapScramble = 0xB6E3;

constexpr std::uint16_t scrambleUnit(std::uint16_t unit) { return unit ^ kMapScramble; }

// The un-scrambled units, optionally without the first one (a byte-order mark);
// a trailing odd byte is ignored. Nothing when the file cannot be opened.
std::optional<std::vector<std::uint16_t>> readMapFile(const std::filesystem::path& path, bool dropFirst);

}  // namespace lexicon
