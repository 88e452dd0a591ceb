// The fixed words of the models: the sentence markers and the placeholders
// that stand for number and letter atoms (GBK, each followed by its
// characters). Training files them and the library looks them up, so both
// take them from here.
#pragma once

#include <cstdint>
#include <string_view>

namespace sirvan {

inline constexpr std::string_view kBeginMarker = "\xCA\xBC##\xCA\xBC";  // 始##始
inline constexpr std::string_view kEndMarker = "\xC4\xA9##\xC4\xA9";    // 末##末
inline constexpr std::string_view kNumberWord = "\xCE\xB4##\xCA\xFD";   // 未##数
inline constexpr std::string_view kStringWord = "\xCE\xB4##\xB4\xAE";   // 未##串

// Tags of the markers' entries in Ci.dct (their atom types).
inline constexpr std::int32_t kBeginTag = 1;
inline constexpr std::int32_t kEndTag = 4;
// Tag under which the placeholders' counts are filed in Ci.dct; the search
// reads a placeholder's frequency from it.
inline constexpr std::int32_t kPlaceholderTag = 2;

}  // namespace sirvan
