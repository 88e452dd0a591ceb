/*
 * Both functions judge a GBK character from its lead byte and, where needed, the byte after it.
 * They keep no state and rely on pos being the start of a character, since a trail byte can look
 * like a lead byte.
 */
#include "sirvan/gbk_class.h"

namespace sirvan {

std::size_t CharLength(std::string_view text, std::size_t pos) {
    // Where char is signed, a byte such as 0xB0 would be negative and pass for ASCII without the
    // cast.
    const auto lead = static_cast<unsigned char>(text[pos]);
    return (lead >= 0x80 && pos + 1 < text.size()) ? 2 : 1;
}

int CharClass(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        static constexpr std::string_view kAsciiDelimiters = "\"!,.?()[]{}+=";
        return kAsciiDelimiters.find(static_cast<char>(lead)) != std::string_view::npos
                   ? kClassDelimiter
                   : kClassSingleByte;
    }
    // A lone lead byte at the end reads as if a NUL followed it.
    const auto trail = pos + 1 < text.size() ? static_cast<unsigned char>(text[pos + 1]) : 0;
    if (lead == 0xA2) return kClassIndex;
    if (lead == 0xA3) {
        // The full-width forms repeat ASCII with 0x80 added: A3 B0 is the digit 0 and A3 C1 the
        // letter A.
        if (trail >= 0xB0 && trail <= 0xB9) return kClassNumber;
        if ((trail >= 0xC1 && trail <= 0xDA) || (trail >= 0xE1 && trail <= 0xFA)) return kClassLetter;
        return kClassDelimiter;
    }
    if (lead == 0xA1) return kClassDelimiter;
    if (lead >= 0xB0 && lead <= 0xF7) return kClassChinese;
    // Lead bytes outside the ranges above end here, for instance 0x81, which begins characters GBK
    // has beyond GB2312.
    return kClassOther;
}

}  // namespace sirvan
