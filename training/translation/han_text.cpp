/*
 * Decodes UTF-8 one character at a time and stops at the first ideograph, or at a sequence cut
 * short by the end of the text.
 */
#include "han_text.h"

namespace translation {

namespace {

bool isHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

bool holdsHanCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + length > utf8.size()) return false;
        // The mask keeps the payload bits of the lead byte: for three bytes 0x3F >> 2 is 0x0F, so
        // E5 90 83 becomes 0x5403.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (isHan(c)) return true;
        i += length;
    }
    return false;
}

}  // namespace translation
