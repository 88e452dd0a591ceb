// Display forms of the pinyin stored with tone numbers.
#pragma once

#include <string>
#include <string_view>

namespace lexicon {

// "[ni3 hao3]" -> "nǐ hǎo" as GBK bytes; surrounding spaces are kept.
std::string TonePinyin(std::string_view pinyin);

// The syllables joined by "-"; empty when there are none.
std::string hyphenatePinyin(std::string_view pinyin);

}  // namespace lexicon
