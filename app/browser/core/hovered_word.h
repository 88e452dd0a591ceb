// The dictionary word around the character under the pointer: the mouse-over
// script sends up to ten characters on each side of it, and the longest
// dictionary word that contains it is shown.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace browser {

// At most this many characters on each side of the hovered one take part.
inline constexpr std::size_t kContextLength = 10;
// So a word is found whole only up to this length.
inline constexpr std::size_t kLongestWord = kContextLength + 1;

struct HoveredText {
    std::u16string text;        // the context with the hovered character
    std::size_t position = 0;   // of the hovered character in text
    // Empty when the argument named no character.
    std::u16string Character() const;
};

// a "__" b "__" c: position = the length of a, text = the argument with every
// "__" removed, then cut to the characters a lookup can reach. Without "__"
// there is no hovered character and nothing is found.
HoveredText ParseLookupArgument(std::u16string_view argument);

struct WordSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const WordSpan&) const = default;
};

// The pieces that hold the hovered character, start at most ten characters
// before it and are at most eleven long; the longest that isWord accepts,
// of equally long ones the one that starts first.
std::optional<WordSpan> LongestWordAround(const HoveredText& hovered,
                                          const std::function<bool(std::u16string_view)>& isWord);

}  // namespace browser
