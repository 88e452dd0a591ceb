/*
 * Counts the two-byte characters of a word list that belong to each of three fixed character sets
 * and returns the largest count. The sets are bitsets built once, on first use, so that each later
 * test is a single bit lookup.
 */
#include "foreign_names.h"

#include <array>
#include <algorithm>
#include <bitset>

#include "gbk_literals.h"
#include "sirvan/gbk_class.h"

namespace sirvan {
namespace {

// Every set character is a two-byte character, indexed by lead * 256 + trail.
using CharSet = std::bitset<65536>;

CharSet MakeSet(std::string_view characters) {
    CharSet set;
    // A lone byte at the end of the list is ignored.
    for (std::size_t pos = 0; pos + 1 < characters.size(); pos += 2) {
        // Lead 0xB0 with trail 0xA1 sets bit 176 * 256 + 161 = 45217.
        set.set(static_cast<unsigned char>(characters[pos]) * 256 + static_cast<unsigned char>(characters[pos + 1]));
    }
    return set;
}

const std::array<CharSet, 3>& ForeignSets() {
    static const std::array<CharSet, 3> sets = {MakeSet(kForeignNames1), MakeSet(kForeignNames2),
                                                MakeSet(kForeignNames3)};
    return sets;
}

}  // namespace

int ForeignNameCount(std::span<const SegWord> words) {
    std::array<int, 3> counts{};
    for (const SegWord& word : words) {
        const std::string_view text = word.text;
        for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
            if (CharLength(text, pos) != 2) continue;
            const int code = static_cast<unsigned char>(text[pos]) * 256 + static_cast<unsigned char>(text[pos + 1]);
            for (std::size_t s = 0; s < counts.size(); ++s) counts[s] += ForeignSets()[s].test(code);
        }
    }
    // A character may count in several sets, so the counts are compared and not added: 3, 5 and 0
    // give 5.
    return std::max({counts[0], counts[1], counts[2]});
}

}  // namespace sirvan
