// Traditional characters replaced by simplified ones, and the text that shows
// the learner which characters were replaced.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/character_maps.h"

namespace study {

inline constexpr std::u16string_view kNoTraditionalFound = u"No traditional Chinese characters found.";

struct RedSpan {
    std::size_t start;   // display position of the "(" after a replaced character
    std::size_t length;  // "(", the simplified form and ")"
};

struct TraditionalConversion {
    std::u16string simplified;     // the text to study; every line break is one '\n'
    std::u16string original;       // simplified, but with the traditional characters kept
    std::u16string display;        // each replaced character followed by "(" its simplified form ")"
    std::vector<RedSpan> redSpans; // positions count UTF-16 units of display, a line break as one
};

// A line break is CR LF, CR or LF. A character outside GB2312 whose map entry
// gives another character is replaced; one without such an entry stays as it
// is. Characters without a GBK code stay in both texts, except control
// characters, which only the display keeps.
TraditionalConversion ConvertTraditional(const lexicon::CharacterMaps& maps, std::u16string_view text);

}  // namespace study
