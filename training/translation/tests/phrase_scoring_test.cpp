// The five scores of a tiny table, worked out by hand.
#include <gtest/gtest.h>

#include "lexical_weights.h"
#include "phrase_counts.h"

namespace translation {
namespace {

constexpr double kPenalty = 0.5;

ScoreOptions options(double discount = 0.0) {
    ScoreOptions o;
    o.phrasePenalty = kPenalty;
    o.discount = discount;
    return o;
}

TEST(PhraseScoring, RelativeFrequenciesInBothDirections) {
    PhraseCounts counts;
    const WordIds a{0}, b{1}, x{10}, y{11};
    counts.add(a, x, 1, 0.5, 0.25);
    counts.add(a, x, 1, 0.75, 0.125);  // the best lexical weights of the sightings count
    counts.add(a, y, 1, 0.1, 0.1);
    counts.add(b, x, 1, 0.2, 0.3);
    const auto table = counts.score(options());
    ASSERT_EQ(table.size(), 2u);

    const ScoredSource& first = table[0];  // a: x twice, y once
    ASSERT_EQ(first.candidates.size(), 2u);
    EXPECT_EQ(counts.targetPhrase(first.candidates[0].target), x);
    const PhraseScores& ax = first.candidates[0].scores;
    EXPECT_DOUBLE_EQ(ax[0], 2.0 / 3.0);  // phi(a | x): x seen 3 times, twice with a
    EXPECT_DOUBLE_EQ(ax[1], 0.25);       // lex(f | e)
    EXPECT_DOUBLE_EQ(ax[2], 2.0 / 3.0);  // phi(x | a): a seen 3 times
    EXPECT_DOUBLE_EQ(ax[3], 0.75);       // lex(e | f)
    EXPECT_DOUBLE_EQ(ax[4], kPenalty);
    const PhraseScores& ay = first.candidates[1].scores;
    EXPECT_DOUBLE_EQ(ay[0], 1.0);
    EXPECT_DOUBLE_EQ(ay[2], 1.0 / 3.0);

    const PhraseScores& bx = table[1].candidates[0].scores;
    EXPECT_DOUBLE_EQ(bx[0], 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(bx[2], 1.0);
}

TEST(PhraseScoring, DiscountTakesFromEverySighting) {
    PhraseCounts counts;
    counts.add({0}, {10}, 1, 1, 1);
    counts.add({0}, {10}, 1, 1, 1);
    counts.add({0}, {11}, 1, 1, 1);
    counts.add({0}, {12}, 0.5, 1, 1);  // a fractional sighting loses in proportion
    const auto table = counts.score(options(0.5));
    ASSERT_EQ(table[0].candidates.size(), 3u);
    EXPECT_DOUBLE_EQ(table[0].candidates[0].scores[kTargetGivenSource], 1.5 / 3.5);
    EXPECT_DOUBLE_EQ(table[0].candidates[0].scores[0], 1.5 / 2.0);
    EXPECT_DOUBLE_EQ(table[0].candidates[1].scores[kTargetGivenSource], 0.5 / 3.5);
    EXPECT_DOUBLE_EQ(table[0].candidates[2].scores[kTargetGivenSource], 0.25 / 3.5);
}

TEST(PhraseScoring, KeepsTheBestCandidatesByTargetGivenSource) {
    PhraseCounts counts;
    for (std::uint32_t t = 0; t < 30; ++t)
        for (std::uint32_t n = 0; n <= t; ++n) counts.add({7}, {100 + t}, 1, 1, 1);
    const auto table = counts.score(options());
    ASSERT_EQ(table[0].candidates.size(), 20u);
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(counts.targetPhrase(table[0].candidates[k].target), (WordIds{129 - static_cast<std::uint32_t>(k)}));
}

// 我(0) 爱(1) -> i(0) love(1) you(2); links 我-i, 爱-love, 爱-you.
TEST(PhraseScoring, LexicalWeightsAverageLinksAndUseTheEmptyWord) {
    const SentencePair pair{{0, 1}, {0, 1, 2}, {2}};
    const Alignment links{{0, 0}, {1, 1}, {1, 2}};
    LexicalWeights weights;
    weights.addSentence(pair, links);
    // 爱 is linked twice: w(love | 爱) = w(you | 爱) = 1/2; w(爱 | love) = w(爱 | you) = 1.
    EXPECT_DOUBLE_EQ(weights.targetGivenSource(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(weights.sourceGivenTarget(2, 1), 1.0);

    const PhraseInstance whole{&pair, 0, 1, 0, 2, links};
    EXPECT_DOUBLE_EQ(targetLexicalWeight(whole, weights), 1.0 * 0.5 * 0.5);
    EXPECT_DOUBLE_EQ(sourceLexicalWeight(whole, weights), 1.0 * (1.0 + 1.0) / 2);

    // A second sentence leaves "you" unlinked: w(you | empty) = 1.
    const SentencePair other{{0}, {0, 2}, {1}};
    weights.addSentence(other, {{0, 0}});
    const PhraseInstance unlinked{&other, 0, 0, 0, 1, {{0, 0}}};
    EXPECT_DOUBLE_EQ(weights.targetGivenSource(kEmptyWord, 2), 1.0);
    EXPECT_DOUBLE_EQ(targetLexicalWeight(unlinked, weights), 1.0 * 1.0);
}

}  // namespace
}  // namespace translation
