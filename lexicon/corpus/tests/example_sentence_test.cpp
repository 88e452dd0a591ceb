/*
 * Tests how one line of corpus text becomes an ExampleSentence and what is derived from it. Most
 * tests pass UTF-8 through sentenceOf(), which converts it to GBK and fails the test if no
 * sentence results. They then check the split sides, the word count, the checksum that treats
 * near-identical Chinese as equal, the marks for unclear sentences, the normalised texts and the
 * filter for unsuitable English.
 */
#include <gtest/gtest.h>

#include "corpus_fixture.h"
#include "lexicon/corpus/example_sentence.h"

namespace lexicon::testing {
namespace {

ExampleSentence sentenceOf(std::string_view utf8) {
    auto sentence = makeExampleSentence(gbk(utf8));
    EXPECT_TRUE(sentence) << utf8;
    // Falls back to an empty sentence, so that a failed parse is reported without reading an empty
    // optional.
    return sentence.value_or(ExampleSentence{});
}

TEST(ExampleSentence, SplitsAtTheSeparatorAndCountsWords) {
    ExampleSentence sentence = sentenceOf("我们 学习 中文 。 ||| We study Chinese .");
    EXPECT_EQ(sentence.chinese, gbk("我们 学习 中文 。 "));
    EXPECT_EQ(sentence.chineseWords,
              (std::vector<std::string>{gbk("我们"), gbk("学习"), gbk("中文"), gbk("。")}));
    EXPECT_EQ(sentence.english, " We study Chinese .");
    // The full stop is kept among the four words but not counted as one.
    EXPECT_EQ(sentence.wordCount, 3);
    // Counts bytes with the leading space: " We study Chinese ." has 19.
    EXPECT_EQ(sentence.englishLength, 19);
    EXPECT_FALSE(sentence.duplicate);
}

TEST(ExampleSentence, ChecksumWeighsSignedBytesByPosition) {
    // "ab" gives 1*97 + 2*98; the GBK bytes of 我 (CE D2) are negative as signed bytes.
    EXPECT_EQ(sentenceOf("ab ||| x").checksum, 97 + 2 * 98);
    // As signed bytes CE and D2 are -50 and -46, so the sum is -50 + 2 * -46 = -142. Unsigned
    // bytes would give another checksum.
    EXPECT_EQ(sentenceOf("我 ||| x").checksum, 1 * (0xCE - 256) + 2 * (0xD2 - 256));
}

TEST(ExampleSentence, ChecksumIgnoresPunctuationAndSpacing) {
    const std::int32_t plain = sentenceOf("我们 学习 ||| x").checksum;
    // Positions run on across word breaks and skip punctuation tokens, so all these variants weigh
    // the same bytes in the same places.
    for (const char* variant : {"我们 学习 。 ||| x", "“ 我们 ” ， 学习 ！ ||| x", "我 们学习 ||| y", "我们学习 ？ ||| z",
                                "我们 - 学习 . ||| x"})
        EXPECT_EQ(sentenceOf(variant).checksum, plain) << variant;
    EXPECT_NE(sentenceOf("学习 我们 ||| x").checksum, plain);
}

TEST(ExampleSentence, EveryListedPunctuationTokenIsRecognised) {
    for (const char* token : {"。", "，", "！", "？", "：", "“", "”", "‘", "’", "＇", "／", "…", "、", "；", "—", ".", ",",
                              "!", "?", ":", "\"", "'", "/", ";", "-"})
        EXPECT_TRUE(isPunctuationToken(gbk(token))) << token;
    // The whole token has to be a listed mark; a doubled mark is not one, and neither are
    // brackets.
    for (const char* token : {"（", "(", "《", "..", "。。", "a"}) EXPECT_FALSE(isPunctuationToken(gbk(token))) << token;
}

TEST(ExampleSentence, NxBecomesOrOnlyAsText) {
    // The replacement also works inside a word, which turns "inxs" into "iors".
    EXPECT_EQ(sentenceOf("nx 和 inxs ||| x").chinese, "or " + gbk("和") + " iors ");
    // The trail byte of a character followed by "x" is not an "n".
    const std::string characterThenX = "\xB1\x6E" "x";
    EXPECT_EQ(makeExampleSentence(characterThenX + " ||| e")->chinese, characterThenX + " ");
}

TEST(ExampleSentence, TextWithoutSeparatorIsDamaged) { EXPECT_FALSE(makeExampleSentence(gbk("我们 。 We ."))); }

TEST(ExampleSentence, UnclearMarksAndNormalisedSides) {
    // Marks add up by kind: a name, a number, quotes or brackets, and an English side far too long
    // or too short for the Chinese. The last row has a name, a number and brackets, hence 3. The
    // pronoun "I" is not taken for a name.
    const struct {
        const char* pair;
        std::int32_t marks;
        const char* english;
    } cases[] = {
        {"我 去 了 ||| I went .", 0, "i went"},
        {"我 去 了 ||| I'm gone , I think !", 0, "im gone i think"},
        {"汤姆 去 了 ||| Tom went .", 0, "tom went"},  // a capital that starts the sentence is no name
        {"我 和 汤姆 去 了 ||| I went with Tom .", 1, "i went with tom"},
        {"我 三 点 去 ||| I go at 3 .", 1, "i go at 3"},
        {"他 说 “ 去 ” ||| He said \" go \" .", 1, "he said go"},
        {"我 去 ||| I would have gone there by now , really .", 1, "i would have gone there by now really"},
        {"我们 要 去 北京 看 长城 ||| Go !", 1, "go"},
        {"我 和 汤姆 三 点 去 （ 北京 ） ||| ( Tom and I go to Beijing at 3 )", 3, "tom and i go to beijing at 3"},
    };
    for (const auto& c : cases) {
        const ExampleSentence sentence = sentenceOf(c.pair);
        EXPECT_EQ(sentence.unclearMarks, c.marks) << c.pair;
        EXPECT_EQ(normalisedEnglish(sentence), c.english) << c.pair;
    }
    EXPECT_EQ(normalisedChinese(sentenceOf("“ 我们 ” ， 学 习 ！ ||| x")), gbk("我们学习"));
}

TEST(ExampleSentence, UnsuitableEnglish) {
    struct Case {
        const char* english;
        bool unsuitable;
    };
    // A bracket counts only at the start, after blanks. A number counts only with the full stop
    // attached, so "3." is a list item while "3 ." and "35 people" are not.
    for (const Case& c : {Case{" (laughs) Yes .", true}, Case{"  3. Go .", true}, Case{"\t7.", true},
                          Case{" 你好", true}, Case{" 35 people came .", false}, Case{" 3 . 5", false},
                          Case{" Tom ( the cat ) .", false}, Case{"", false}}) {
        // Only the English side is filled in, so the result cannot depend on anything else.
        ExampleSentence sentence;
        sentence.english = gbk(c.english);
        EXPECT_EQ(hasUnsuitableEnglish(sentence), c.unsuitable) << c.english;
    }
}

}  // namespace
}  // namespace lexicon::testing
