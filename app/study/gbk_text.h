// Walking GBK text character by character.
#pragma once

#include <cstddef>
#include <string_view>

namespace study {

// Two bytes when the first is 0x80 or above and a second follows, else one.
inline std::size_t GbkCharLength(std::string_view text, std::size_t pos) {
    return static_cast<unsigned char>(text[pos]) >= 0x80 && pos + 1 < text.size() ? 2 : 1;
}

// A word of exactly one Chinese character.
inline bool IsOneChineseCharacter(std::string_view word) {
    return word.size() == 2 && static_cast<unsigned char>(word[0]) >= 0x80;
}

}  // namespace study
