/*
 * Checks corpus BLEU against counts worked out by hand, then the tokenisers that prepare English
 * text. References are passed first and hypotheses second; the order matters because clipping and
 * the brevity penalty treat the two sides differently.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bleu.h"
#include "english_text.h"

namespace translation {
namespace {

TEST(Bleu, IdenticalTextScoresHundred) {
    // Both sentences have at least four tokens, so every n-gram order has something to match.
    const std::vector<Tokens> text{englishTokens("The cat sat on the mat."), englishTokens("It was very warm.")};
    EXPECT_DOUBLE_EQ(corpusBleu(text, text).bleu, 100.0);
}

TEST(Bleu, ClipsRepeatsAndCountsAtCorpusLevel) {
    // "the the the the" against "the cat": one "the" counts; no bigram matches.
    const auto score = corpusBleu({{"the", "cat"}}, {{"the", "the", "the", "the"}});
    EXPECT_DOUBLE_EQ(score.precisions[0], 0.25);
    // The score is a geometric mean, so one precision of zero makes it zero.
    EXPECT_DOUBLE_EQ(score.bleu, 0.0);
}

TEST(Bleu, AppliesTheBrevityPenalty) {
    const Tokens reference{"a", "b", "c", "d", "e", "f", "g", "h"};
    const Tokens hypothesis{"a", "b", "c", "d"};
    const auto score = corpusBleu({reference}, {hypothesis});
    // Four words against eight give exp(1 - 2), about 0.368, and so a score near 36.8.
    EXPECT_DOUBLE_EQ(score.brevityPenalty, std::exp(1.0 - 8.0 / 4.0));
    EXPECT_NEAR(score.bleu, 100.0 * std::exp(-1.0), 1e-9);  // all four precisions are 1
}

TEST(Bleu, WorkedExample) {
    // Sentence 1: 4 of 5 unigrams, 2 of 4 bigrams, 0 of 3 trigrams, 0 of 2 four-grams;
    // sentence 2 matches fully (4 words), so the corpus sums give 8/9, 5/7, 2/5, 1/3.
    const std::vector<Tokens> references{{"he", "reads", "a", "good", "book"}, {"she", "is", "at", "home"}};
    const std::vector<Tokens> hypotheses{{"he", "reads", "good", "book", "today"}, {"she", "is", "at", "home"}};
    const auto score = corpusBleu(references, hypotheses);
    EXPECT_DOUBLE_EQ(score.precisions[0], 8.0 / 9.0);
    EXPECT_DOUBLE_EQ(score.precisions[1], 5.0 / 7.0);
    EXPECT_DOUBLE_EQ(score.precisions[2], 2.0 / 5.0);
    EXPECT_DOUBLE_EQ(score.precisions[3], 1.0 / 3.0);
    // Both sides have nine words, so no brevity penalty applies; the product 80/945 has the fourth
    // root 0.539, a score near 53.9.
    EXPECT_NEAR(score.bleu, 100.0 * std::pow(8.0 / 9 * 5.0 / 7 * 2.0 / 5 * 1.0 / 3, 0.25), 1e-9);
}

TEST(Bleu, RefusesListsOfDifferentLength) {
    EXPECT_THROW(corpusBleu({{"a"}}, {}), std::invalid_argument);
}

TEST(EnglishText, LowerCasesAndSplitsOffPunctuation) {
    // Curly quotes become straight ones, and the apostrophe stays inside "don't".
    EXPECT_EQ(englishTokens("\u201CDon't go!\u201D, Tom said."),
              (Tokens{"\"", "don't", "go", "!", "\"", ",", "tom", "said", "."}));
    EXPECT_EQ(brownTokens("`` No evidence '' that ."), (Tokens{"\"", "no", "evidence", "\"", "that", "."}));
}

}  // namespace
}  // namespace translation
