/*
 * Lists two-byte GBK codes as rectangles of lead and trail bytes, and tests whether a code lies
 * outside the GB2312 rectangle.
 */
#include "lexicon/gbk_codes.h"

namespace lexicon {

namespace {

void appendBlock(std::vector<std::uint16_t>& codes, unsigned leadFirst, unsigned leadLast,
                 unsigned trailFirst, unsigned trailLast) {
    for (unsigned lead = leadFirst; lead <= leadLast; ++lead)
        for (unsigned trail = trailFirst; trail <= trailLast; ++trail) codes.push_back(gbkCode(lead, trail));
}

}  // namespace

std::vector<std::uint16_t> allTwoByteCodes() {
    std::vector<std::uint16_t> codes;
    appendBlock(codes, 0x81, 0xFE, 0x40, 0xFE);
    return codes;
}

std::vector<std::uint16_t> traditionalRegionCodes() {
    std::vector<std::uint16_t> codes;
    // The three blocks do not overlap: 32*97 + 32*94 + 94*97 gives 15230 codes.
    appendBlock(codes, 0x81, 0xA0, 0x40, 0xA0);
    appendBlock(codes, 0x81, 0xA0, 0xA1, 0xFE);
    appendBlock(codes, 0xA1, 0xFE, 0x40, 0xA0);
    return codes;
}

bool isTraditionalCode(std::uint16_t code) {
    unsigned lead = gbkLead(code), trail = gbkTrail(code);
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) return false;
    // Within the valid range only codes with both bytes above 0xA0 are refused: lead 0xB0 with
    // trail 0xA1 gives false, with trail 0x40 true.
    return lead <= 0xA0 || trail <= 0xA0;
}

}  // namespace lexicon
