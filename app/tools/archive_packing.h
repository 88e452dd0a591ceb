// "pk" and "up": an archive hidden in a data file behind a random header,
// every byte XOR-ed with one constant.
#pragma once

#include <cstddef>
#include <filesystem>

namespace prep {

inline constexpr std::size_t kPackingHeaderValues = 16;  // random 32-bit values
inline constexpr unsigned char kPackingByte = 0xA7;

// base + ".rar" -> base + ".dat". False when the archive is missing or a write
// fails ("ERROR:: fwrite!\n" on the diagnostic stream; the incomplete output is removed).
bool packArchive(const std::filesystem::path& base);

// base + ".dat" -> base + ".rar". False when the data file is missing or shorter
// than the header, or when a write fails (reported and cleaned up as for packing).
bool unpackArchive(const std::filesystem::path& base);

}  // namespace prep
