// Character maps for the tests that know just the characters a test needs,
// made with glibc's iconv (through the corpus tests' gbk), apart from the code under test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corpus_fixture.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"

namespace review::testing {

using lexicon::testing::gbk;

// Maps that know exactly these characters, and these traditional -> simplified pairs.
inline lexicon::CharacterMaps mapsFor(std::string_view utf8Characters,
                                      const std::vector<std::pair<char16_t, char16_t>>& traditional = {}) {
    lexicon::CharacterMaps maps;
    const std::u16string characters = lexicon::utf8ToUtf16(utf8Characters).value();
    for (char16_t c : characters) {
        const std::string bytes = gbk(lexicon::utf16ToUtf8(std::u16string(1, c)));
        if (bytes.size() != 2) continue;
        const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                                     (static_cast<unsigned char>(bytes[1]) << 8));
        maps.gbkToUnicodeMap[code] = c;
        maps.unicodeToGbkMap[c] = code;
    }
    for (auto [from, to] : traditional) maps.traditionalToSimplifiedMap[from] = to;
    return maps;
}

}  // namespace review::testing
