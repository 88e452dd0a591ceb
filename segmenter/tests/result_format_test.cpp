// The printed form of a chosen segmentation.
#include <gtest/gtest.h>

#include "hand_segmentation.h"
#include "model_fixture.h"
#include "result_format.h"
#include "sirvan/model_layout.h"

namespace sirvan::test {
namespace {

// Renders each hand-made segmentation and compares the text. Many cases come in pairs on either
// side of a rule: 三十 and 万 join because the second unit is larger, while 四十万 and 十五 stay apart
// because it is smaller.
TEST(ResultFormat, TableOfSegmentations) {
    // Tags are compared as packed integers, so the letters are packed once here and shared by the
    // rows.
    const std::int32_t m = PackTag("m"), n = PackTag("n"), nx = PackTag("nx"), w = PackTag("w"), q = PackTag("q"),
                       t = PackTag("t");
    // Placeholder words such as 未##数 list their real characters as atoms, and the expected text
    // shows those atoms instead of the placeholder. Words without atoms stand for themselves.
    struct Case {
        std::string name;
        std::vector<HandWord> words;
        std::string expected;
    };
    // The expected tag can differ from the tags given: 三百五十 mixes n, q and m but prints as one /m,
    // and a number of four digits followed by 年 becomes /t although 年 is tagged q.
    const std::vector<Case> cases = {
        {"numerals run together", {{"三", n}, {"百", q}, {"五", n}, {"十", m}}, "三百五十/m"},
        {"digits then 点", {{"未##数", m, {"3"}}, {"点", q}}, "3点/m"},
        {"split decimal", {{"未##数", m, {"12"}}, {"未##数", m, {"."}}, {"未##数", m, {"5"}}}, "12.5/m"},
        {"a lone joiner between names is punctuation", {{"阿里", PackTag("nr")}, {"·", m}, {"汗", PackTag("nr")}},
         "阿里/nr ·/w 汗/nr"},
        {"a joiner inside a number stays in it", {{"未##数", m, {"1"}}, {"·", m}, {"未##数", m, {"5"}}}, "1·5/m"},
        {"a run between words", {{"有", PackTag("v")}, {"三", m}, {"个", q}}, "有/v 三/m 个/q"},
        {"letters", {{"未##串", nx, {"abc"}}}, "abc/nx"},
        {"letters keep their space and slash", {{"未##串", nx, {"a b/c"}}}, "a b/c/nx"},
        {"comma", {{"，", w}}, "，/w"},
        {"class other", {{"あ", 17}}, "あ/17"},
        {"recognised name", {{"张小明", PackTag("nr"), {"张", "小", "明"}}}, "张小明/nr"},
        {"leading spaces of the first word", {{"未##串", nx, {"  ab"}}, {"人", n}}, "ab/nx 人/n"},
        {"no words", {}, ""},
        {"a number word of two characters is no numeral", {{"三百", m}}, "三百/m"},
        {"一 inside a word", {{"一样", PackTag("a")}}, "一样/a"},
        {"numeral words run together", {{"二百五十", m}, {"四", m}}, "二百五十四/m"},
        {"numerals of another tag stay apart", {{"万一", PackTag("c")}, {"三", m}}, "万一/c 三/m"},
        {"a larger unit joins the number before it", {{"三十", m}, {"万", m}}, "三十万/m"},
        {"a unit after a digit joins", {{"三百五", m}, {"十", m}}, "三百五十/m"},
        {"the same unit again begins a number", {{"八百", m}, {"百万", m}}, "八百/m 百万/m"},
        {"a smaller unit begins a number", {{"四十万", m}, {"十五", m}}, "四十万/m 十五/m"},
        {"第 joins the number after it", {{"第", m}, {"未##数", m, {"９３"}}}, "第９３/m"},
        {"第一 joins 百", {{"第一", m}, {"百", m}}, "第一百/m"},
        {"第 before no number", {{"第", m}, {"个", q}}, "第/m 个/q"},
        {"第一 before no number", {{"第一", m}, {"个", q}}, "第一/m 个/q"},
        {"a date takes its time units", {{"未##数", m, {"1998"}}, {"年", t}, {"未##数", m, {"１２"}}, {"月", t}},
         "1998年/t １２月/t"},
        {"a numeral year", {{"一", m}, {"九", m}, {"九", m}, {"七", m}, {"年", t}}, "一九九七年/t"},
        {"an hour whatever its tag", {{"未##数", m, {"10"}}, {"时", PackTag("Ng")}}, "10时/t"},
        {"a year takes 年 whatever its tag", {{"未##数", m, {"１９９７"}}, {"年", q}}, "１９９７年/t"},
        {"a year in ASCII digits", {{"未##数", m, {"2008"}}, {"年", q}}, "2008年/t"},
        {"three digits are no year", {{"未##数", m, {"３００"}}, {"年", q}}, "３００/m 年/q"},
        {"a span of time stays apart", {{"未##数", m, {"3"}}, {"年", q}, {"三", m}, {"分", q}}, "3/m 年/q 三/m 分/q"},
        {"minutes as a point in time", {{"未##数", m, {"5"}}, {"分", t}}, "5分/t"},
        {"a time unit without a number", {{"年", t}, {"月", t}}, "年/t 月/t"},
        {"a time unit that is not one character", {{"未##数", m, {"5"}}, {"年底", t}}, "5/m 年底/t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a named variable because both arguments below come from the same object, which
        // has to live through the rendering.
        HandSegmentation segmentation(c.words);
        // The rendered text is GBK, so it is converted before it meets the UTF-8 literal.
        EXPECT_EQ(Utf8(RenderResult(segmentation.Get(), segmentation.Atoms())), c.expected);
    }
}

// A letter tag holds its first letter in the high byte and its second in the low byte: nr is 110 *
// 256 + 114 = 28274, and m alone is 109 * 256 = 27904.
TEST(ResultFormat, TagNames) {
    struct Case {
        std::int32_t tag;
        std::string name;
    };
    // The last rows fix the border between role codes and letters: 96 still prints as a decimal
    // number, while 97 counts as letters and, with a zero high byte, gives an empty name.
    const std::vector<Case> cases = {{28274, "nr"}, {28275, "ns"}, {28280, "nx"}, {27904, "m"}, {30464, "w"},
                                     {30840, "xx"}, {17, "17"},    {96, "96"},    {0, "0"},     {97, ""}};
    for (const auto& c : cases) EXPECT_EQ(TagName(c.tag), c.name) << c.tag;
}

}  // namespace
}  // namespace sirvan::test
