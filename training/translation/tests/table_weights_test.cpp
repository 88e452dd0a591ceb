// The decoder weighs each log score by 0.2; the weighted table must make that
// sum equal the tuned weights times the log scores, minus the word penalty.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "lexicon/text_utils.h"
#include "table_weights.h"

namespace translation {
namespace {

// Adds no word penalty of its own: the penalty has to be contained in the scores already.
double decoderSum(const PhraseScores& scores) {
    double sum = 0;
    for (double score : scores) sum += kDecoderPhraseWeight * std::log(score);
    return sum;
}

TEST(TableWeights, WeightedScoresActWithTheTunedWeightsInTheDecodersSum) {
    const PhraseScores scores{0.5, 0.25, 0.1, 0.02, 0.02};
    struct Case {
        TableWeights weights;
        std::size_t words;
    };
    // The first case has the decoder's own weights and no penalty, so its scores should stay as
    // they are. A weight of 0.0 must cancel its score, and the negative penalty adds to the sum:
    // 0.25 * 4 = 1.
    const std::vector<Case> cases = {
        {{{0.2, 0.2, 0.2, 0.2, 0.2}, 0.0}, 1},
        {{{0.4, 0.1, 0.0, 0.3, 0.6}, 0.0}, 2},
        {{{0.2, 0.2, 0.2, 0.2, 0.2}, 0.5}, 3},
        {{{0.1, 0.05, 0.3, 0.2, 0.15}, -0.25}, 4},
    };
    for (const Case& c : cases) {
        double expected = -c.weights.wordPenalty * static_cast<double>(c.words);
        for (std::size_t k = 0; k < scores.size(); ++k) expected += c.weights.phrase[k] * std::log(scores[k]);
        EXPECT_NEAR(decoderSum(weighted(scores, c.words, c.weights)), expected, 1e-12) << c.words;
    }
}

TEST(TableWeights, RewritesTheScoresOfTableLinesOnly) {
    TableWeights weights;
    weights.phrase[0] = 0.4;
    // The decoder multiplies the logarithm by 0.2, so a penalty of 0.2 * 2 words needs -0.4 / 0.2
    // = -2 in the exponent.
    weights.wordPenalty = 0.2;  // 2 words: the fifth score times exp(-2)
    const std::string line = "猫 ||| the cat ||| 0.5 0.25 0.1 0.02 0.02";
    const std::vector<std::string> fields = lexicon::splitAt(reweightedLine(line, weights), "|||");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0] + "|||" + fields[1], "猫 ||| the cat ");
    std::istringstream numbers(fields[2]);
    std::array<double, 5> written{};
    for (double& score : written) numbers >> score;
    // A weight of 0.4 is twice the decoder's 0.2, so the score is squared: 0.5 * 0.5 = 0.25. The
    // second score keeps its default weight and its value.
    EXPECT_NEAR(written[0], 0.25, 1e-7);
    EXPECT_NEAR(written[1], 0.25, 1e-7);
    EXPECT_NEAR(written[4], 0.02 * std::exp(-2.0), 1e-9);
    // Lines with no scores, with two or with six are not table lines and must come back unchanged.
    for (const char* unchanged : {"猫 ||| cat", "猫 ||| cat ||| 0.5 0.5", "猫 ||| cat ||| 1 1 1 1 1 1", ""})
        EXPECT_EQ(reweightedLine(unchanged, weights), unchanged);
}

TEST(TableWeights, ReadsNamedWeightsAndRefusesUnknownOnes) {
    std::istringstream file("# tuned\nphi-source 0.3\n\nword-penalty -0.5  # per word\nphrase-penalty 1e-1\n");
    const TableWeights weights = readTableWeights(file);
    // Weights the file doesn't name keep their default of 0.2.
    EXPECT_EQ(weights.phrase, (std::array<double, 5>{0.3, 0.2, 0.2, 0.2, 0.1}));
    EXPECT_EQ(weights.wordPenalty, -0.5);
    // In turn: an unknown name, a value that is no number, a second value, and a number with a
    // letter after it.
    for (const char* bad : {"phi-sauce 0.3\n", "phi-source x\n", "phi-source 0.3 0.4\n", "word-penalty 1.5x\n"}) {
        std::istringstream in(bad);
        EXPECT_THROW(readTableWeights(in), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace translation
