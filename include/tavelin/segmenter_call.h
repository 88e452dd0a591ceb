// How a caller hands GBK text to sirvan's "tc", alike for the program and the
// tools that bind the library: at most 130 characters a call, permuted into a
// buffer with room for the whole result, and the result permuted back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <tavelin/interface.h>

namespace tavelin {

inline constexpr std::size_t kChunkCharacters = 130;  // at most 260 GBK bytes per call
// The exchange buffer of "tc": 800 bytes hold the result of any chunk of 130
// characters, and the segmenter never writes more than five bytes per input
// byte and a NUL, so a chunk whose bytes allow more gets that much room.
inline constexpr std::size_t kSegmentBuffer = 800;
inline constexpr std::size_t kSegmenterGrowth = 5;

// One call of "tc", which analyses the permuted text in place, on a GBK chunk.
inline std::string callSegmenter(void (*tc)(char* text), const std::string& gbk) {
    std::vector<char> buffer(std::max(kSegmentBuffer, kSegmenterGrowth * gbk.size() + 1), '\0');
    const std::string permuted = permute(gbk);
    std::memcpy(buffer.data(), permuted.data(), permuted.size());
    tc(buffer.data());
    return unpermute(std::string(buffer.data(), strnlen(buffer.data(), buffer.size())));
}

}  // namespace tavelin
