/*
 * Computes CRC-32 sums and records them with the file size in a small text file beside the data
 * file, to be compared later. A check first parses the recorded line, then sums either contents
 * already in memory or the file block by block, and both ways end in the same comparison. A
 * checksum file that is absent means there is nothing to compare, while one that is damaged is
 * itself a reason to reject the data file.
 */
#include "checksum_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "diagnostics.h"
#include "store_file.h"

namespace lexicon {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320;  // reflected, as zlib
constexpr std::size_t kReadBlock = std::size_t{1} << 20;

// Eight tables, so that eight bytes are folded in per step.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Built at compile time. Table 0 is the usual one for a single byte; table t gives the effect of a
// byte that is followed by t more bytes.
constexpr CrcTables kTables = [] {
    CrcTables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
        tables[0][byte] = crc;
    }
    // Each table pushes the entries of the one before through one more zero byte.
    for (std::size_t t = 1; t < 8; ++t)
        for (std::size_t byte = 0; byte < 256; ++byte)
            tables[t][byte] = (tables[t - 1][byte] >> 8) ^ tables[0][tables[t - 1][byte] & 0xFF];
    return tables;
}();

// The cast to unsigned char matters where char is signed: a byte of 0x80 or more would otherwise
// spread its sign over the upper bits.
std::uint32_t byteAt(const char* at, int i) { return static_cast<unsigned char>(at[i]); }

struct Recorded {
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
};

std::string hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string checksumLine(std::uint32_t crc, std::uint64_t size) {
    return "CRC-32 " + hex8(crc) + " " + std::to_string(size) + "\n";
}

// Nothing when the checksum file exists but says something else than a checksum line.
std::optional<Recorded> parseChecksumLine(const std::string& text) {
    unsigned crc = 0;
    unsigned long long size = 0;
    char end = 0;
    // The third conversion must catch the newline right after the size. Comparing with the rebuilt
    // line then rejects what sscanf lets through, such as uppercase digits, extra spaces or bytes
    // after the newline.
    if (std::sscanf(text.c_str(), "CRC-32 %8x %llu%c", &crc, &size, &end) != 3 || end != '\n' ||
        text != checksumLine(crc, size))
        return std::nullopt;
    return Recorded{crc, size};
}

// Nothing to compare when there is no checksum file; a reason when it cannot be used.
std::optional<std::string> readRecorded(const std::string& path, std::optional<Recorded>& recorded) {
    const std::string sumPath = checksumPath(path);
    std::error_code error;
    if (!std::filesystem::exists(sumPath, error)) return std::nullopt;
    std::ifstream in(sumPath, std::ios::binary);
    // A valid line has at most 7 + 8 + 1 + 20 + 1 = 37 bytes, so 64 are enough to show any
    // surplus.
    std::string text(64, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early is normal here and does not set bad(). An empty checksum file counts
    // as one that cannot be read.
    if (in.bad() || in.gcount() == 0) return "its checksum file " + sumPath + " cannot be read";
    text.resize(static_cast<std::size_t>(in.gcount()));
    recorded = parseChecksumLine(text);
    if (!recorded) return "its checksum file " + sumPath + " is damaged";
    return std::nullopt;
}

std::optional<std::string> compare(const std::string& path, const Recorded& recorded, std::uint32_t crc,
                                   std::uint64_t size) {
    // The size goes first, so a file that was cut short is reported with its byte counts rather
    // than with two sums.
    if (size != recorded.size)
        return "it holds " + std::to_string(size) + " bytes, " + checksumPath(path) + " says " +
               std::to_string(recorded.size);
    if (crc != recorded.crc)
        return "its content does not match " + checksumPath(path) + " (CRC-32 " + hex8(crc) + ", expected " +
               hex8(recorded.crc) + ")";
    return std::nullopt;
}

}  // namespace

// Pass the result of one call as crc to the next to sum data in pieces: the inversion on entry
// undoes the one on return. Empty input therefore gives crc back unchanged.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    const auto& t = kTables;
    crc = ~crc;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) {
        const std::uint32_t low = crc ^ (byteAt(at, 0) | byteAt(at, 1) << 8 | byteAt(at, 2) << 16 | byteAt(at, 3) << 24);
        // The byte furthest from the end of the group uses the highest table: byte 0 has seven
        // bytes after it and goes through t[7], byte 7 has none and goes through t[0].
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][byteAt(at, 4)] ^ t[2][byteAt(at, 5)] ^ t[1][byteAt(at, 6)] ^ t[0][byteAt(at, 7)];
    }
    for (; left > 0; ++at, --left) crc = (crc >> 8) ^ t[0][(crc ^ byteAt(at, 0)) & 0xFF];
    return ~crc;
}

std::string checksumPath(const std::string& path) { return path + ".sum"; }

bool writeChecksumFile(const std::string& path) {
    std::string contents;
    if (!readWholeFile(path, contents)) return false;
    const std::string sumPath = checksumPath(path);
    // The line is written under another name and then renamed, so that a failed write leaves no
    // half line under the final name.
    const std::string partial = sumPath + ".part";
    if (!writeWholeFile(partial, checksumLine(crc32(contents), contents.size()))) return false;
    std::error_code error;
    std::filesystem::rename(partial, sumPath, error);
    if (!error) return true;
    diagnostics() << "ERROR: could not rename " << partial << " to " << sumPath << ": " << error.message() << "\n";
    std::filesystem::remove(partial, error);
    return false;
}

void removeChecksumFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(checksumPath(path), ignored);
}

std::optional<std::string> checksumMismatch(const std::string& path, std::string_view contents) {
    std::optional<Recorded> recorded;
    if (auto unusable = readRecorded(path, recorded)) return unusable;
    if (!recorded) return std::nullopt;
    return compare(path, *recorded, crc32(contents), contents.size());
}

std::optional<std::string> fileChecksumMismatch(const std::string& path) {
    std::optional<Recorded> recorded;
    if (auto unusable = readRecorded(path, recorded)) return unusable;
    if (!recorded) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return "it cannot be read: " + std::string(std::strerror(errno));
    std::string block(kReadBlock, '\0');
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    // The last read usually comes up short and ends the loop, but its bytes are still summed. If
    // the size is a multiple of the block, one more read yields 0 bytes and changes nothing.
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        crc = crc32(std::string_view(block.data(), got), crc);
        size += got;
    }
    if (in.bad()) return "it cannot be read to its end";
    return compare(path, *recorded, crc, size);
}

}  // namespace lexicon
