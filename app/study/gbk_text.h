// Walking GBK text character by character.
#pragma once

#include <cstddef>
#include <string_view>

#include <tavelin/gbk_text.h>

namespace study {

using tavelin::GbkCharLength;

// A word of exactly one Chinese character.
inline bool IsOneChineseCharacter(std::string_view word) {
    return word.size() == 2 && static_cast<unsigned char>(word[0]) >= 0x80;
}

}  // namespace study
