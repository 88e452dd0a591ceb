#include <gtest/gtest.h>

#include "chrf.h"
#include "han_text.h"

namespace translation {
namespace {

TEST(Chrf, IdenticalTextScoresHundredAndBlanksDoNotCount) {
    EXPECT_DOUBLE_EQ(corpusChrf({"the cat sat"}, {"the cat sat"}).score, 100.0);
    EXPECT_DOUBLE_EQ(corpusChrf({"the cat sat"}, {"thecat  sat"}).score, 100.0);
}

TEST(Chrf, WorkedExampleWithOrderTwo) {
    // Reference "abcd": a b c d / ab bc cd. Hypothesis "abd": a b d / ab bd.
    // Order 1: 3 of 3 matched, recall 3/4; order 2: 1 of 2, recall 1/3.
    const ChrfScore score = corpusChrf({"abcd"}, {"abd"}, 2, 2.0);
    const double precision = (1.0 + 0.5) / 2, recall = (0.75 + 1.0 / 3) / 2;
    EXPECT_DOUBLE_EQ(score.precision, precision);
    EXPECT_DOUBLE_EQ(score.recall, recall);
    EXPECT_NEAR(score.score, 100 * 5 * precision * recall / (4 * precision + recall), 1e-9);
}

TEST(Chrf, ClipsRepeatsSumsOverTheCorpusAndCountsCodePoints) {
    // "aaaa" against "ab": one "a" of four matches at order 1.
    EXPECT_DOUBLE_EQ(corpusChrf({"ab"}, {"aaaa"}, 1).precision, 0.25);
    // Two sentences: 1 + 2 of 1 + 2 characters matched, 3 of 4 recalled.
    const ChrfScore corpus = corpusChrf({"x", "yzw"}, {"x", "yz"}, 1);
    EXPECT_DOUBLE_EQ(corpus.precision, 1.0);
    EXPECT_DOUBLE_EQ(corpus.recall, 0.75);
    // "été" is three characters, so it has one 3-gram to match.
    EXPECT_DOUBLE_EQ(corpusChrf({"\u00e9t\u00e9"}, {"\u00e9t\u00e9"}, 3).score, 100.0);
    EXPECT_DOUBLE_EQ(corpusChrf({"a"}, {""}).score, 0.0);
    EXPECT_THROW(corpusChrf({"a"}, {}), std::invalid_argument);
}

TEST(HanText, FindsIdeographsOnly) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain english", false}, {"caf\u00e9 \u201cquoted\u201d \u2014 dash", false}, {"li \u5361\u74e6\u8bfa said", true},
        {"\u3001\u3002 punctuation only", false}, {"rare \U00020000", true}, {"", false}, {"cut \xe5\x8d", false}};
    for (const auto& [text, holds] : cases) EXPECT_EQ(holdsHanCharacter(text), holds) << text;
}

}  // namespace
}  // namespace translation
