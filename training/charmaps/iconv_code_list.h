// Turns a list of two-byte GBK codes into the UTF-16LE list (byte-order mark
// first) from which a character map is made, one unit per code, with glibc's iconv.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace charmaps {

// Written for a code iconv cannot turn into exactly one UTF-16 unit, so the
// lists stay aligned.
inline constexpr char16_t kUnmappedUnit = 0xFFFD;

class GbkDecoder {
public:
    GbkDecoder();
    ~GbkDecoder();
    GbkDecoder(const GbkDecoder&) = delete;
    GbkDecoder& operator=(const GbkDecoder&) = delete;

    bool isOpen() const;
    // The one UTF-16 unit of a code (lead byte low), or nothing.
    std::optional<char16_t> decode(std::uint16_t code);

private:
    void* handle_;
};

struct CodeListCounts {
    std::size_t codes = 0;
    std::size_t unmapped = 0;
};

// Nothing when the input cannot be read, iconv has no GBK, or the output cannot be written.
std::optional<CodeListCounts> convertCodeList(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace charmaps
