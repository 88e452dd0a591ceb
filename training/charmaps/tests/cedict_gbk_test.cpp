/*
 * Runs encodeCedictGbk on small files in a temporary folder. One test feeds it lines for every
 * count and compares the output byte by byte; the other gives it no input file.
 */
#include "training/charmaps/cedict_gbk.h"

#include <gtest/gtest.h>

#include "lexicon/tests/map_fixture.h"

namespace charmaps {
namespace {

using lexicon::testing::readBytes;
using lexicon::testing::TempFolder;
using lexicon::testing::writeBytes;

TEST(CedictGbk, EncodesGroupsAndCountsWhatItLeavesOut) {
    TempFolder folder;
    lexicon::testing::CodePairs codes = lexicon::testing::kFixtureCodes;
    // Gives U+FFFD an entry in the map, so the hao4 line below shows that the character still
    // becomes "?".
    codes.push_back({0x4081, 0xFFFD});  // a code iconv could not map
    lexicon::testing::writeMapFiles(folder / "data", codes, lexicon::testing::kFixtureTraditional);
    lexicon::CharacterMaps maps;
    ASSERT_TRUE(lexicon::loadCharacterMapFiles(maps, folder / "data"));
    // The noodles line and the one with 斈 are left out, the latter for its traditional form alone.
    // "not an entry" and the line starting with \xFF are malformed, and the blank last line is not
    // counted at all.
    writeBytes(folder / "cedict_u8.txt",
               "好||| [hao3] @@ /good/ @@ 好 @@ 好 ||| 999\r\n"
               "你好||| [ni3 hao3] @@ /hello ß/ @@ 你好 @@ 你好 ||| 999\r\n"
               "\xF0\xB0\xBB\x9D||| [biang2] @@ /noodles/ @@ \xF0\xB0\xBB\x9D @@ \xF0\xB0\xBB\x9E ||| 999\r\n"
               "学||| [xue2] @@ /to learn/ @@ 学 @@ 斈 ||| 999\r\n"
               "好||| [hao4] @@ /to like \xEF\xBF\xBD/ @@ 好 @@ 好 ||| 999\r\n"
               "not an entry\r\n"
               "\xFF||| [x] @@ /x/ @@ x @@ x ||| 999\r\n"
               "\r\n");
    auto counts = encodeCedictGbk(maps, folder / "cedict_u8.txt", folder / "cedict.txt");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->written, 3u);
    EXPECT_EQ(counts->leftOut, 2u);
    EXPECT_EQ(counts->malformed, 2u);
    EXPECT_EQ(counts->replaced, 2u);
    // The hao4 line moves up beside hao3, ahead of 你好, and CRLF becomes LF.
    EXPECT_EQ(readBytes(folder / "cedict.txt"),
              "\xBA\xC3||| [hao3] @@ /good/ @@ \xBA\xC3 @@ \xBA\xC3 ||| 999\n"
              "\xBA\xC3||| [hao4] @@ /to like ?/ @@ \xBA\xC3 @@ \xBA\xC3 ||| 999\n"
              "\xC4\xE3\xBA\xC3||| [ni3 hao3] @@ /hello ?/ @@ \xC4\xE3\xBA\xC3 @@ \xC4\xE3\xBA\xC3 ||| 999\n");
}

TEST(CedictGbk, MissingInputWritesNothing) {
    TempFolder folder;
    lexicon::CharacterMaps maps;
    EXPECT_FALSE(encodeCedictGbk(maps, folder / "none.txt", folder / "cedict.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "cedict.txt"));
}

}  // namespace
}  // namespace charmaps
