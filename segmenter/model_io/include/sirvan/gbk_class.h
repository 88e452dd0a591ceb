// Character classes of GBK text. The dictionaries file a word under a row by
// the class of its first character, and the atom splitter uses the same
// numbers as atom types, so both sides must agree on them.
#pragma once

#include <cstddef>
#include <string_view>

namespace sirvan {

enum CharClassNumber : int {
    kClassSentenceBegin = 1,  // the "始##始" marker atom, never returned by CharClass
    kClassSentenceEnd = 4,    // the "末##末" marker atom, never returned by CharClass
    kClassSingleByte = 5,     // ASCII letters, digits, space, other punctuation
    kClassDelimiter = 6,
    kClassChinese = 7,
    kClassLetter = 8,         // full-width Latin letter
    kClassNumber = 9,         // full-width digit
    kClassIndex = 10,         // enclosed and roman numerals (lead byte 0xA2)
    kClassOther = 17,
};

// Bytes of the character starting at `pos`: two when its first byte is 0x80
// or above and a second byte follows, else one.
std::size_t CharLength(std::string_view text, std::size_t pos);

// Class of the character starting at `pos` (pos < text.size()).
int CharClass(std::string_view text, std::size_t pos);

}  // namespace sirvan
