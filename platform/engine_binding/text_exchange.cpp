#include <tavelin/engine_binding.h>
#include <tavelin/gbk_text.h>
#include <tavelin/interface.h>

#include <algorithm>
#include <cstring>

namespace tavelin {

namespace {

// 800 bytes hold the result of any chunk of 130 characters, and sirvan never
// writes more than five bytes per input byte and a NUL, so a chunk whose
// bytes allow more gets that much room.
constexpr std::size_t kSegmentBuffer = 800;
constexpr std::size_t kSegmenterGrowth = 5;
constexpr std::size_t kTranslateResult = 1000;  // qelto's result buffer

}  // namespace

std::vector<std::string> gbkChunks(std::string_view gbk, std::size_t characters) {
    std::vector<std::string> chunks;
    std::size_t start = 0, at = 0, counted = 0;
    while (at < gbk.size()) {
        at += GbkCharLength(gbk, at);
        if (++counted == characters) {
            chunks.emplace_back(gbk.substr(start, at - start));
            start = at;
            counted = 0;
        }
    }
    if (at > start) chunks.emplace_back(gbk.substr(start));
    return chunks;
}

std::string callSegmenter(SegmentEntry tc, std::string_view gbk) {
    std::vector<char> buffer(std::max(kSegmentBuffer, kSegmenterGrowth * gbk.size() + 1), '\0');
    const std::string permuted = permute(std::string(gbk));
    std::memcpy(buffer.data(), permuted.data(), permuted.size());
    tc(buffer.data());
    return unpermute(std::string(buffer.data(), strnlen(buffer.data(), buffer.size())));
}

std::string segmentGbk(SegmentEntry tc, std::string_view gbk) {
    std::string analysis;
    for (const std::string& chunk : gbkChunks(gbk)) analysis += " " + callSegmenter(tc, chunk);
    return analysis;
}

std::string callTranslator(TranslateEntry tr, std::string_view text) {
    if (!tr) return {};
    const std::string permuted = permute(std::string(text));
    const char* result = tr(permuted.c_str());
    return result ? std::string(result, strnlen(result, kTranslateResult)) : std::string();
}

}  // namespace tavelin
