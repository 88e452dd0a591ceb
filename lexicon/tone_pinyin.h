// Display forms of the pinyin stored with tone numbers.
#pragma once

#include <string>
#include <string_view>

namespace lexicon {

// "[ni3 hao3]" -> "nǐ hǎo" as GBK bytes; surrounding spaces are kept.
std::string TonePinyin(std::string_view pinyin);

// TonePinyin with CC-CEDICT's "u:" read as the "v" of ü, so that no tone
// digit is left for the learner: "[lu:4]" -> "lǜ".
std::string learnerPinyin(std::string_view pinyin);

// Every "[...]" holding numbered pinyin, as in "CL:次[ci4]", in tone marks:
// "CL:次[cì]". Other brackets are kept as they are.
std::string toneMarksInBrackets(std::string_view text);

// The syllables joined by "-"; empty when there are none.
std::string hyphenatePinyin(std::string_view pinyin);

}  // namespace lexicon
