// The two-byte GBK codes the data tools enumerate. A code is the little-endian
// reading of its two bytes: lead byte low, trail byte high.
#pragma once

#include <cstdint>
#include <vector>

namespace lexicon {

constexpr std::uint16_t gbkCode(unsigned lead, unsigned trail) {
    return static_cast<std::uint16_t>(lead | (trail << 8));
}
constexpr unsigned gbkLead(std::uint16_t code) { return code & 0xFF; }
constexpr unsigned gbkTrail(std::uint16_t code) { return code >> 8; }

// Lead 0x81-0xFE outside, trail 0x40-0xFE inside, both ascending (24066 codes).
std::vector<std::uint16_t> allTwoByteCodes();

// GBK outside the GB2312 area: lead 0x81-0xA0 with trail 0x40-0xA0, then lead
// 0x81-0xA0 with trail 0xA1-0xFE, then lead 0xA1-0xFE with trail 0x40-0xA0.
std::vector<std::uint16_t> traditionalRegionCodes();

bool isTraditionalCode(std::uint16_t code);

}  // namespace lexicon
