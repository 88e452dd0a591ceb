// Numbers, dates and times rendered by rule, and their place among the options.
#include <gtest/gtest.h>

#include <string>

#include "model_folder.h"
#include "number_rules.h"
#include "tiny_arpa.h"
#include "translation_options.h"

namespace qelto {
namespace {

// GBK of the characters the cases use.
std::string gbk(std::string_view utf8) {
    // Keys are UTF-8 and values are GBK bytes. No key is a prefix of another, so the order of
    // entries does not matter. A character used in a new case must be added here, or its UTF-8
    // bytes pass through unconverted.
    static const std::vector<std::pair<std::string_view, std::string_view>> codes = {
        {"零", "\xC1\xE3"}, {"〇", "\xA9\x96"}, {"一", "\xD2\xBB"}, {"二", "\xB6\xFE"}, {"两", "\xC1\xBD"},
        {"三", "\xC8\xFD"}, {"四", "\xCB\xC4"}, {"五", "\xCE\xE5"}, {"八", "\xB0\xCB"}, {"十", "\xCA\xAE"},
        {"百", "\xB0\xD9"}, {"千", "\xC7\xA7"}, {"万", "\xCD\xF2"}, {"亿", "\xD2\xDA"}, {"年", "\xC4\xEA"},
        {"月", "\xD4\xC2"}, {"日", "\xC8\xD5"}, {"号", "\xBA\xC5"}, {"点", "\xB5\xE3"}, {"分", "\xB7\xD6"},
        {"之", "\xD6\xAE"}, {"第", "\xB5\xDA"}, {"元", "\xD4\xAA"}, {"美", "\xC3\xC0"}, {"欧", "\xC5\xB7"},
        {"级", "\xBC\xB6"}, {"半", "\xB0\xEB"}, {"％", "\xA3\xA5"}, {"人", "\xC8\xCB"}};
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        bool found = false;
        for (const auto& [character, code] : codes)
            if (utf8.substr(i).starts_with(character)) {
                out += code;
                i += character.size();
                found = true;
                break;
            }
        // Bytes that match no entry, such as ASCII digits, the point and %, are copied one at a
        // time.
        if (!found) out += utf8[i++];
    }
    return out;
}

TEST(NumberRules, RenderEnglishForWholeExpressions) {
    struct Case {
        // Some pairs differ by one detail that selects the wording: 7.5级 has a decimal and becomes
        // a magnitude, while 5级 becomes a level. In fractions the denominator comes first, so 三分之二
        // is two thirds. Large units multiply: 3.5万 is 3.5 * 10,000 = 35,000, and 一亿三千万 is 100
        // million + 30 million.
        const char *chinese, *english;
    } cases[] = {
        {"7.5级", "magnitude 7.5"},
        {"5级", "level 5"},
        {"三分之二", "two thirds"},
        {"四分之一", "one quarter"},
        {"二分之一", "half"},
        {"百分之五十", "50%"},
        {"百分之五", "5%"},
        {"50%", "50%"},
        {"12.5％", "12.5%"},
        {"3.5万", "35,000"},
        {"2万", "20,000"},
        {"5000万", "50 million"},
        {"1.2亿", "120 million"},
        {"3万亿", "3 trillion"},
        {"一百零五", "105"},
        {"十五", "15"},
        {"一亿三千万", "130 million"},
        {"2018年", "2018"},
        {"二〇一八年", "2018"},
        {"三年", "three years"},
        {"10月", "October"},
        {"10月5日", "October 5"},
        {"2018年10月5日", "October 5, 2018"},
        {"2018年10月", "October 2018"},
        {"5号", "the fifth"},
        {"25日", "the 25th"},
        {"3点", "3 o'clock"},
        {"3点20分", "3:20"},
        {"8点5分", "8:05"},
        {"十点半", "10:30"},
        {"第一", "first"},
        {"第二十一", "21st"},
        {"第12", "12th"},
        {"100元", "100 yuan"},
        {"5000万美元", "$50 million"},
        {"三百万欧元", "3 million euros"},
        {"2018", "2018"},
        {"7.5", "7.5"},
    };
    // An expression no rule accepts shows up as "-", which no case expects, so it fails with a
    // readable message and the loop goes on.
    for (const auto& c : cases) EXPECT_EQ(renderNumberExpression(gbk(c.chinese)).value_or("-"), c.english) << c.chinese;
}

TEST(NumberRules, LeaveEverythingElseToThePhraseTable) {
    // A rule must fit the entire text and its values must be in range: a trailing 人 spoils 2018年,
    // and month 13, day 32 and hour 25 are refused. A lone Chinese numeral such as 三 is refused
    // too, though 十五 is rendered.
    for (const char* chinese : {"", "三", "一", "人", "三人", "13月", "32日", "25点", "7.", "5级人", "分之二", "第",
                                "2018年人", "百分之", "x5"})
        EXPECT_FALSE(renderNumberExpression(gbk(chinese))) << chinese;
    // A huge run of digits gives no value, unlike the short 2018, which is returned as it stands.
    EXPECT_FALSE(renderNumberExpression(std::string(100000, '7')));
}

// The segmenter may cut 7.5级 into 7 . 5 级: the span of all four is one option.
TEST(NumberRules, BecomeOptionsOfTheSpanThatHoldsTheWholeExpression) {
    testing::ModelFolder models("7 ||| seven ||| 0.5 0.5 0.5 0.5 0.5\n", testing::kTinyArpa);
    // The four tokens are matched as one joined text, 7.5级, without spaces between them.
    const OptionGrid grid({"7", ".", "5", gbk("级")}, models.table(), models.lm());
    const auto& whole = grid.options(0, 4);
    // The table has no entry for the four tokens, so the single option comes from the rule. Its
    // English text is split into words like any other target.
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].target.words, (std::vector<std::string>{"magnitude", "7.5"}));
    // Slots 4 to 8 hold the phrase table scores; an option made by rule has none and leaves them
    // at 0.
    for (std::size_t i = 4; i < 9; ++i) EXPECT_EQ(whole[0].scores[i], 0.0f);
    const auto& seven = grid.options(0, 1);
    // A rule adds to the table's candidates instead of replacing them, and its option comes after
    // theirs.
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_EQ(seven[0].target.words, std::vector<std::string>{"seven"});
    EXPECT_EQ(seven[1].target.words, std::vector<std::string>{"7"});
}

}  // namespace
}  // namespace qelto
