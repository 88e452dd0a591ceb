/*
 * Checks how a list of GBK tokens becomes coverage figures and a list of unknown words. The
 * fixture holds small known, to-learn and HSK lists, and its helper turns UTF-8 words into GBK and
 * runs them through textVocabulary with a lambda in place of a dictionary. A separate table test
 * covers the character check that decides which tokens count at all.
 */
#include <gtest/gtest.h>

#include "gbk_fixture.h"
#include "lexicon/review/text_vocabulary.h"

namespace review {
namespace {

using testing::gbk;

std::vector<std::string> gbkWords(const std::vector<std::string>& utf8) {
    std::vector<std::string> words;
    for (const std::string& word : utf8) words.push_back(gbk(word));
    return words;
}

class TextVocabularyTest : public ::testing::Test {
protected:
    void SetUp() override {
        hsk.hskLevelOf = {{gbk("我"), "1"}, {gbk("你好"), "1"}, {gbk("学习"), "1"}, {gbk("中文"), "2"},
                          {gbk("语法"), "4"}};
        lists.knownWords = {gbk("我"), gbk("你好")};
        lists.toLearnWords = {gbk("语法")};
    }
    TextVocabulary of(const std::vector<std::string>& utf8Words) {
        // Only 学习 and 绿 have entries, so other unknown words keep an empty pinyin and meaning. The
        // lambda compares against GBK because textVocabulary passes on the tokens as it got them.
        return textVocabulary(gbkWords(utf8Words), lists, hsk, [](const std::string& word) {
            std::vector<lexicon::DictionaryEntry> entries;
            if (word == gbk("学习")) entries.push_back({gbk("學習"), word, " [xue2 xi2] ", "/to learn/to study/"});
            // This sense carries a bracketed reading of its own, so one word shows the conversion
            // both in the reading and inside a definition: lu:4 becomes lǜ.
            if (word == gbk("绿")) entries.push_back({word, word, " [lu:4] ", "/green/see also " + gbk("绿林") + "[lu:4 lin2]/"});
            return entries;
        });
    }

    lexicon::HskList hsk;
    lexicon::LearnerLists lists;
};

// Numbered pinyin never reaches the learner, in the word's reading or inside its senses.
TEST_F(TextVocabularyTest, PinyinInTheReadingAndTheSensesCarriesToneMarks) {
    const TextVocabulary vocabulary = of({"绿"});
    ASSERT_EQ(vocabulary.unknownWords.size(), 1u);
    EXPECT_EQ(vocabulary.unknownWords[0].pinyin, gbk("lǜ"));
    EXPECT_EQ(vocabulary.unknownWords[0].meaning, gbk("green; see also 绿林[lǜ lín]"));
}

TEST_F(TextVocabularyTest, UnknownWordsByFrequencyWithPinyinMeaningAndLevel) {
    // 学习 occurs three times, 语法 twice and 中文 once, which fixes the order of the three results. 我
    // and 你好 are known and drop out.
    const TextVocabulary vocabulary =
        of({"我", "学习", "中文", "。", "你好", "，", "语法", "学习", "语法", "学习", "12", "ABC", "我"});
    ASSERT_EQ(vocabulary.unknownWords.size(), 3u);
    const VocabularyWord& top = vocabulary.unknownWords[0];
    EXPECT_EQ(top.word, gbk("学习"));
    EXPECT_EQ(top.occurrences, 3);
    EXPECT_EQ(top.pinyin, gbk("xué xí"));
    EXPECT_EQ(top.meaning, "to learn; to study");
    EXPECT_EQ(top.hskLevel, "1");
    EXPECT_FALSE(top.toLearn);
    EXPECT_EQ(vocabulary.unknownWords[1].word, gbk("语法"));
    EXPECT_TRUE(vocabulary.unknownWords[1].toLearn);
    EXPECT_EQ(vocabulary.unknownWords[1].hskLevel, "4");
    EXPECT_EQ(vocabulary.unknownWords[2].word, gbk("中文"));  // once, without a dictionary entry
    EXPECT_EQ(vocabulary.unknownWords[2].pinyin, "");
}

TEST_F(TextVocabularyTest, CoverageCountsChineseTokensOnly) {
    // 10 Chinese tokens: 3 known (我 我 你好), HSK1 6, HSK2 1, HSK4 2, 的 none; punctuation, digits and Latin do not count.
    const TextVocabulary vocabulary =
        of({"我", "学习", "中文", "。", "你好", "，", "语法", "学习", "语法", "学习", "12", "ABC", "我", "的"});
    EXPECT_EQ(vocabulary.tokens, 10);
    EXPECT_EQ(vocabulary.knownTokens, 3);
    EXPECT_NEAR(vocabulary.knownPercent(), 30.0, 1e-9);
    EXPECT_EQ(vocabulary.tokensByHskLevel, (std::array<int, kHskLevels>{6, 1, 0, 2, 0, 0}));
    // Level 3 repeats the 70 percent of level 2 because no token is HSK 3. Level 6 stays at 90
    // because 的 has no level but still counts in the total of 10.
    const struct {
        int level;
        double percent;
    } cumulative[] = {{1, 60.0}, {2, 70.0}, {3, 70.0}, {4, 90.0}, {6, 90.0}};
    for (const auto& c : cumulative) EXPECT_NEAR(vocabulary.hskCoveragePercent(c.level), c.percent, 1e-9) << c.level;
}

TEST_F(TextVocabularyTest, AnEmptyTextCoversNothing) {
    const TextVocabulary vocabulary = of({"。", "ABC"});
    EXPECT_EQ(vocabulary.tokens, 0);
    // With no tokens the share is defined as 0.0; a plain division would give NaN.
    EXPECT_EQ(vocabulary.knownPercent(), 0.0);
    EXPECT_EQ(vocabulary.hskCoveragePercent(6), 0.0);
    EXPECT_TRUE(vocabulary.unknownWords.empty());
}

TEST(ChineseCharacter, PunctuationSymbolsAndAsciiAreNotWords) {
    // Full-width digits and letters and 〇 have lead bytes in the symbol rows A1-A9, so they do not
    // count. 丂 is GBK 0x8140, whose trail byte lies in the ASCII range, and A学 shows that the scan
    // goes on past ASCII.
    const struct {
        const char* word;
        bool chinese;
    } cases[] = {{"学", true}, {"A学", true}, {"。", false}, {"，", false}, {"１２", false},
                 {"ＡＢ", false}, {"12", false}, {"…", false},  {"〇", false}, {"丂", true}};
    for (const auto& c : cases) EXPECT_EQ(hasChineseCharacter(gbk(c.word)), c.chinese) << c.word;
}

}  // namespace
}  // namespace review
