// UTF-8 <-> UTF-16 for the lists and files the lexicon reads and writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexicon {

// Strict decoding: overlong forms, surrogate code points, values above
// U+10FFFF and cut sequences make the whole text invalid.
std::optional<std::u16string> utf8ToUtf16(std::string_view utf8);

// A lone surrogate unit becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace lexicon
