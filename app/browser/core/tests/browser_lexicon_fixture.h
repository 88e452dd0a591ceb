// The data of a small program folder for the browser page: character maps for
// the characters of the test pages and the pinyin tone letters, an HSK list
// and a dictionary input holding 中华人民共和国 and the words inside it
// (simplified forms in both columns; the maps turn 國 and 華 into 国 and 华).
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/cedict_convert.h"
#include "lexicon/character_maps.h"
#include "map_fixture.h"
#include "temp_folder.h"

namespace browser::testing {

// GBK code (lead byte low) and character.
inline const lexicon::testing::CodePairs kBrowserCharacters{
    {0xD0D6, u'中'}, {0xAABB, u'华'}, {0xCBC8, u'人'}, {0xF1C3, u'民'}, {0xB2B9, u'共'}, {0xCDBA, u'和'},
    {0xFAB9, u'国'}, {0xC4B5, u'的'}, {0xC7CA, u'是'}, {0xC9B3, u'成'}, {0xA2C1, u'立'}, {0xCBC1, u'了'},
    {0xE2B2, u'测'}, {0xD4CA, u'试'}, {0xC3BA, u'好'}, {0xD2CE, u'我'}, {0xC7C3, u'们'}, {0xECCC, u'天'},
    {0xA3A1, u'。'}, {0xACA3, u'，'}, {0xF887, u'國'}, {0x41C8, u'華'},
};

// Traditional characters of the test pages and their simplified forms.
inline const lexicon::testing::CodePairs kBrowserTraditional{{u'國', u'国'}, {u'華', u'华'}};

// Pinyin letters with tone marks, GBK A8A1 to A8B9.
inline constexpr std::u16string_view kToneLetters = u"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü";

inline const char* const kBrowserDictionary[] = {
    "中 中 [zhong1] /middle/center/",
    "中华 中华 [Zhong1 hua2] /China/",
    "中华人民共和国 中华人民共和国 [Zhong1 hua2 Ren2 min2 Gong4 he2 guo2] /People's Republic of China/",
    "人民 人民 [ren2 min2] /the people/",
    "共和国 共和国 [gong4 he2 guo2] /republic/",
    "国 国 [guo2] /country/",
    "成立 成立 [cheng2 li4] /to establish/",
    "了 了 [le5] /completion marker/",
    "我们 我们 [wo3 men5] /we/",
    "测试 测试 [ce4 shi4] /<img src=x onerror=\"document.title='hacked'\">/<script>alert(1)<!-- /",
};

inline const char kBrowserHskList[] = "***HSK1\n我们\n了\n***HSK2\n***HSK3\n***HSK4\n***HSK5\n人民\n***HSK6\n";

// Writes data/ (maps, HSK list) and sample/cedict.txt under the program folder.
inline void WriteBrowserLexicon(const std::filesystem::path& program) {
    lexicon::testing::CodePairs codes = kBrowserCharacters;
    for (std::size_t i = 0; i < kToneLetters.size(); ++i)
        codes.emplace_back(static_cast<std::uint16_t>((0xA1 + i) << 8 | 0xA8), kToneLetters[i]);
    lexicon::testing::writeMapFiles(program / "data", codes, kBrowserTraditional);
    lexicon::testing::writeBytes(program / "data" / "HskAll.txt", kBrowserHskList);
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps, program / "data");
    std::vector<std::string> lines;
    for (const char* line : kBrowserDictionary) lines.push_back(lexicon::utf8ToGbk(maps, *lexicon::convertCedictLine(line)));
    std::sort(lines.begin(), lines.end());
    std::string input;
    for (const std::string& line : lines) input += line + "\n";
    lexicon::testing::writeBytes(program / "sample" / "cedict.txt", input);
}

}  // namespace browser::testing
