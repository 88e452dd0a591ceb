// Walking GBK text character by character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <tavelin/gbk_text.h>

namespace study {

using tavelin::GbkCharLength;

// A word of exactly one Chinese character.
inline bool IsOneChineseCharacter(std::string_view word) {
    return word.size() == 2 && static_cast<unsigned char>(word[0]) >= 0x80;
}

// The word cut into its characters.
inline std::vector<std::string> GbkCharacters(std::string_view word) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < word.size(); i += GbkCharLength(word, i))
        characters.emplace_back(word.substr(i, GbkCharLength(word, i)));
    return characters;
}

}  // namespace study
