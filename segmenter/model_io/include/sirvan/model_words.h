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

// Time units that the corpus writes as one word with the number before them
// when they name a point in time (1998年/t, １２月/t, 3日/t, 10时/t); the
// result joins them so, and the evaluation's gold likewise. After a number
// 月, 日 and 时 always name one; 年 and 分 may name a span (３/m 年/q), so
// they join only when tagged t.
inline constexpr std::string_view kTimeUnits = "\xC4\xEA\xD4\xC2\xC8\xD5\xCA\xB1\xB7\xD6";  // 年月日时分
inline constexpr std::string_view kPointUnits = "\xD4\xC2\xC8\xD5\xCA\xB1";                // 月日时
inline constexpr std::string_view kTimeTag = "t";

}  // namespace sirvan
