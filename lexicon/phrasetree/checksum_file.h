// Checksum files beside data files: file + ".sum" holds one line,
// "CRC-32 <8 hex digits> <size in bytes>", the CRC of zlib and PNG. The
// formats of the data files stay as they are; a data file without a checksum
// file is only checked for its own structure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexicon {

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

std::string checksumPath(const std::string& path);

// Writes the checksum file of a finished data file; false (reported on the diagnostic stream) when that failed.
bool writeChecksumFile(const std::string& path);

// Before a data file is rewritten, so that its old checksum never judges the new content.
void removeChecksumFile(const std::string& path);

// What is wrong when the checksum file of path exists and the contents do not
// match it, or it cannot be read; nothing when they match or there is none.
std::optional<std::string> checksumMismatch(const std::string& path, std::string_view contents);

// The same for a file that is not read whole: it is read once, block by block.
std::optional<std::string> fileChecksumMismatch(const std::string& path);

}  // namespace lexicon
