// Map files: 16-bit little-endian units, each XOR-ed with one scrambling
// constant that the generator and the loader share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "lexicon/file_status.h"

namespace lexicon {

inline constexpr std::uint16_t kMapScramble = 0xB6E3;
inline constexpr std::uint16_t kByteOrderMark = 0xFEFF;

constexpr std::uint16_t scrambleUnit(std::uint16_t unit) { return unit ^ kMapScramble; }

// The un-scrambled units, optionally without the first one (a byte-order mark);
// a trailing odd byte is ignored. Nothing when the file cannot be opened.
std::optional<std::vector<std::uint16_t>> readMapFile(const std::filesystem::path& path, bool dropFirst);

// The un-scrambled units of a map file that passes its checks: readable, an
// even number of bytes, the byte-order mark first when withMark (then dropped),
// and the same content as its checksum file says when there is one.
FileStatus readCheckedMapFile(const std::filesystem::path& path, bool withMark, std::vector<std::uint16_t>& units);

}  // namespace lexicon
