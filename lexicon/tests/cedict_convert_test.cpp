/*
 * Checks the conversion of CC-CEDICT text into the lexicon's own line format, first line by line
 * through a parameter table and then for whole files in a temporary folder. A null expectation in
 * the table means that the line must be skipped.
 */
#include "lexicon/cedict_convert.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace lexicon {
namespace {

struct CedictCase {
    const char* line;
    const char* converted;  // nullptr: no output line
};

class CedictLineTest : public ::testing::TestWithParam<CedictCase> {};

TEST_P(CedictLineTest, ConvertsOrSkips) {
    auto converted = convertCedictLine(GetParam().line);
    if (GetParam().converted == nullptr) {
        EXPECT_FALSE(converted.has_value());
    } else {
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(*converted, GetParam().converted);
    }
}

// The first space ends the traditional form, so "A b ] c [x]" gives A and "b ] c", and a closing
// bracket before the opening one does not count. An entry without definitions keeps an empty
// field, visible as two spaces between the @@ marks. A trailing carriage return is dropped, and a
// comment is skipped even if it has brackets and slashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CedictLineTest,
    ::testing::Values(
        CedictCase{"你好 你好 [ni3 hao3] /hello/hi/", "你好||| [ni3 hao3] @@ /hello/hi/ @@ 你好 @@ 你好 ||| 999"},
        CedictCase{"學 学 [xue2] /to learn/\r", "学||| [xue2] @@ /to learn/ @@ 学 @@ 學 ||| 999"},
        CedictCase{"中華人民共和國 中华人民共和国 [Zhong1 hua2 Ren2 min2 Gong4 he2 guo2] /People's Republic of China/",
                   "中华人民共和国||| [Zhong1 hua2 Ren2 min2 Gong4 he2 guo2] @@ /People's Republic of China/ @@ "
                   "中华人民共和国 @@ 中華人民共和國 ||| 999"},
        CedictCase{"# CC-CEDICT [comment] /x/", nullptr},
        CedictCase{"#! version=1", nullptr},
        CedictCase{"no brackets /at all/", nullptr},
        CedictCase{"only open [ni3 /x/", nullptr},
        CedictCase{"A b ] c [x]", "b ] c||| [x] @@  @@ b ] c @@ A ||| 999"},
        CedictCase{"好 好 [hao3]", "好||| [hao3] @@  @@ 好 @@ 好 ||| 999"}));

TEST(ConvertCedict, WritesOneCrLfLinePerEntry) {
    testing::TempFolder folder;
    // The header and the blank line give no output, and the last entry counts without a line break
    // after it.
    testing::writeBytes(folder / "cedict_ts.u8", "# header\n好 好 [hao3] /good/well/\n\n壞 坏 [huai4] /bad/");
    ASSERT_TRUE(convertCedict(folder / "cedict_ts.u8", folder / "cedict_u8.txt"));
    EXPECT_EQ(testing::readBytes(folder / "cedict_u8.txt"),
              "好||| [hao3] @@ /good/well/ @@ 好 @@ 好 ||| 999\r\n"
              "坏||| [huai4] @@ /bad/ @@ 坏 @@ 壞 ||| 999\r\n");
}

TEST(ConvertCedict, MissingInputWritesNothing) {
    testing::TempFolder folder;
    EXPECT_FALSE(convertCedict(folder / "cedict_ts.u8", folder / "cedict_u8.txt"));
    // A failed conversion must not leave an empty output file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "cedict_u8.txt"));
}

}  // namespace
}  // namespace lexicon
