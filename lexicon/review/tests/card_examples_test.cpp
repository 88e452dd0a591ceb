/*
 * Checks that exampleLine turns a corpus pair of spaced tokens into readable text, closing the
 * gaps around Chinese characters and before punctuation but keeping the space inside "Visual
 * Basic".
 */
#include <gtest/gtest.h>

#include "gbk_fixture.h"
#include "lexicon/review/card_examples.h"

namespace review {
namespace {

using testing::gbk;

TEST(CardExample, ReadsAsTextWithoutTheCorpusTokenSpaces) {
    // Holds the Chinese characters and marks of the pairs; mapsFor skips ASCII, which is one byte
    // in GBK.
    const lexicon::CharacterMaps maps = testing::mapsFor("我用写程序。，学习吗？");
    const struct {
        const char* pair;
        const char* line;
    } cases[] = {
        {"我 学习 。 ||| I study .", "我学习。 I study."},
        {"我 用 Visual Basic 写 程序 ||| I write programs in Visual Basic .", "我用Visual Basic写程序 I write programs in Visual Basic."},
        {"学习 吗 ？ ||| Study ? Yes , do ! Don't stop : go ; go", "学习吗？ Study? Yes, do! Don't stop: go; go"},
    };
    for (const auto& c : cases) {
        const auto sentence = lexicon::makeExampleSentence(gbk(c.pair));
        ASSERT_TRUE(sentence) << c.pair;
        EXPECT_EQ(exampleLine(*sentence, maps), c.line) << c.pair;
    }
}

}  // namespace
}  // namespace review
