/*
 * Checks the steps a sentence pair goes through one by one: parsing the line, simplifying the
 * Chinese, converting to GBK and taking the words from an analysis.
 */
#include <gtest/gtest.h>

#include "gbk_converter.h"
#include "pair_line.h"
#include "simplifier.h"
#include "sirvan_words.h"

namespace examples {
namespace {

TEST(PairLine, TakesEnglishAndChineseAndDropsTheAttribution) {
    auto pair = parsePairLine("Hi.\t\xE4\xBD\xA0\xE5\xA5\xBD\xE3\x80\x82\tCC-BY 2.0 (France) Attribution: tatoeba.org");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->english, "Hi.");
    EXPECT_EQ(pair->chinese, "你好。");
    EXPECT_TRUE(parsePairLine("Hi.\t你好\r"));
    // In turn: nothing at all, no tab, empty Chinese, empty English, and English of blanks only.
    for (const char* bad : {"", "Hi.", "Hi.\t", "\t你好\tx", " \t 你好"}) EXPECT_FALSE(parsePairLine(bad)) << bad;
}

TEST(GbkConverter, KeepsOnlyTextThatHasGbkCodes) {
    GbkConverter converter;
    // The literal is split before "b" because a hex escape would otherwise take that letter as
    // another digit.
    EXPECT_EQ(converter.toGbk("A我b"), "A\xCE\xD2" "b");
    EXPECT_EQ(converter.toGbk("caf\u00E9"), "caf\xA8\xA6");
    EXPECT_EQ(converter.toGbk("\xF0\x9F\x98\x80"), std::nullopt);  // an emoji
    EXPECT_EQ(converter.toGbk("\xF0\xA0\xAE\xB7"), std::nullopt);  // U+20BB7, outside GBK
    EXPECT_EQ(converter.toGbk("Sch\u00F6n"), std::nullopt);
    EXPECT_EQ(converter.toGbk("\xFF"), std::nullopt);  // not UTF-8
    EXPECT_EQ(converter.toGbk("我"), "\xCE\xD2");  // the state of a failed call does not linger
}

TEST(Simplifier, ConvertsTraditionalCharacters) {
    Simplifier simplifier;
    EXPECT_EQ(simplifier.simplify("如果一個人在成人前沒有機會"), "如果一个人在成人前没有机会");
    EXPECT_EQ(simplifier.simplify("我们学习。"), "我们学习。");
}

TEST(SirvanWords, WordsAreTheItemsWithoutTheirTags) {
    // Only the last "/" separates the tag, so "x/y/nx" gives "x/y"; the lone "/" has no text
    // before it and stays a word, and the double space adds no empty one.
    EXPECT_EQ(wordsOfAnalysis("\xCE\xD2\xC3\xC7/r 3\xB5\xE3/m x/y/nx ,/w  17/17 /"),
              (std::vector<std::string>{"\xCE\xD2\xC3\xC7", "3\xB5\xE3", "x/y", ",", "17", "/"}));
    EXPECT_TRUE(wordsOfAnalysis("").empty());
}

}  // namespace
}  // namespace examples
