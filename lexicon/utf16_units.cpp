/*
 * Converts between byte strings and 16-bit units, low byte first, whatever the machine's own byte
 * order.
 */
#include "lexicon/utf16_units.h"

namespace lexicon {

std::vector<std::uint16_t> unitsOf(std::string_view bytes) {
    std::vector<std::uint16_t> units;
    units.reserve(bytes.size() / 2);
    // The bytes B4 CE give 0xCEB4. Without the unsigned casts, a low byte from 0x80 up could be
    // sign-extended over the high one.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                                   (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return units;
}

std::string bytesOf(const std::vector<std::uint16_t>& units) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (std::uint16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

}  // namespace lexicon
