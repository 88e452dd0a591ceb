// GBK text and character maps for the tests, made with glibc's iconv, apart
// from the code under test.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"

namespace review::testing {

inline std::string gbk(std::string_view utf8) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    std::string in(utf8), out(utf8.size() * 2 + 4, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t fromLeft = in.size(), toLeft = out.size();
    if (iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) ADD_FAILURE() << utf8;
    iconv_close(converter);
    out.resize(out.size() - toLeft);
    return out;
}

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
