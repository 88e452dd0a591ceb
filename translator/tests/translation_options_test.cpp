// Options of every span from a small phrase table, and the future cost table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model_folder.h"
#include "tiny_arpa.h"
#include "translation_options.h"

namespace qelto {
namespace {

// Checks the path from a sentence to its search input: tokens are looked up span by span in this
// small table, candidates become options with scores, and the best options feed a table of future
// costs. Each line is there for one case, such as two candidates for one source, a zero score,
// missing scores or an empty target. options takes a start and a length, while option ends and
// cost table entries use inclusive token positions; mixing the two shifts a span by one.
constexpr const char* kPhraseTable =
    "a ||| the ||| 0.5 0.5 0.5 0.5 0.5\n"
    "a ||| the cat ||| 0.25 1 1 1 1\n"
    "a b ||| cat ||| 1 1 1 1 1\n"
    "b c ||| sat ||| 0.1 0.2 0.3 0.4 0.5\n"
    "c ||| cat ||| 0 1 1 1 1\n"
    "d ||| dog ||| 0.5 0.5\n"
    "e |||  ||| 0.5 0.5 0.5 0.5 0.5\n";

std::vector<std::string> words(const PhraseOption& o) { return o.target.words; }

class OptionGridTest : public ::testing::Test {
protected:
    OptionGrid grid(std::vector<std::string> tokens) { return OptionGrid(tokens, models.table(), models.lm()); }
    float ln(double x) const { return static_cast<float>(std::log(static_cast<float>(x))); }
    float weighted(float phraseScoreSum, std::size_t wordCount, float fullLm) const {
        // The stored word count is negative, -1 for one word, yet each word raises the weighted
        // score by 1. Phrase scores and the language model each weigh 0.2.
        return static_cast<float>(wordCount) + 0.2f * phraseScoreSum + 0.2f * fullLm;
    }
    testing::ModelFolder models{kPhraseTable, testing::kTinyArpa};
};

TEST_F(OptionGridTest, TableCandidatesBecomeOptionsInStoredOrder) {
    const auto g = grid({"a", "b", "c", "q"});
    const auto& a = g.options(0, 1);
    // The order is that of the table, not of the scores. Before the language model part, "the" has
    // 1 + 0.2 * -3.466 = 0.307 and "the cat" has 2 + 0.2 * -1.386 = 1.723, yet "the" stays first.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(words(a[0]), (std::vector<std::string>{"the"}));
    EXPECT_EQ(words(a[1]), (std::vector<std::string>{"the", "cat"}));
    for (std::size_t i = 4; i < 9; ++i) EXPECT_FLOAT_EQ(a[0].scores[i], std::log(0.5f)) << i;
    EXPECT_EQ(a[0].scores[kWordCount], -1.0f);
    EXPECT_EQ(a[1].scores[kWordCount], -2.0f);
    // The language model slot stays 0 in the option; the phrase's own language model score enters
    // futureScore instead.
    EXPECT_EQ(a[1].scores[kLanguageModel], 0.0f);
    EXPECT_EQ(a[0].start, 0);
    // The end is the last token covered, so a one-token option has equal start and end.
    EXPECT_EQ(a[0].end, 0);

    ASSERT_EQ(g.options(0, 2).size(), 1u);
    EXPECT_EQ(words(g.options(0, 2)[0]), (std::vector<std::string>{"cat"}));
    EXPECT_EQ(g.options(0, 2)[0].end, 1);
    ASSERT_EQ(g.options(1, 2).size(), 1u);
    // A longer span without an entry simply has no options; the pass-through applies to single
    // tokens.
    EXPECT_TRUE(g.options(0, 3).empty());
    EXPECT_TRUE(g.options(1, 3).empty());
}

TEST_F(OptionGridTest, FutureScoreCountsWordsPhraseScoresAndTheWholePhraseLanguageModel) {
    const auto g = grid({"a"});
    const auto& a = g.options(0, 1);
    const float full = models.lm().unigramScore("the") + models.lm().bigramScore("the", "cat");
    EXPECT_FLOAT_EQ(a[0].futureScore, weighted(5 * std::log(0.5f), 1, models.lm().unigramScore("the")));
    // Four of the five scores are 1 and have logarithm 0, so ln 0.25 is the whole phrase sum.
    EXPECT_FLOAT_EQ(a[1].futureScore, weighted(std::log(0.25f), 2, full));
}

TEST_F(OptionGridTest, TokenWithoutOneTokenEntryPassesThroughEvenInsideLongerEntries) {
    const auto g = grid({"a", "b", "c", "q"});
    // Token b appears in the table just as part of "a b" and "b c", and q not at all. Both are
    // passed through as their own translation, so each position can be covered by itself.
    for (std::size_t i : {1u, 3u}) {
        const auto& only = g.options(i, 1);
        ASSERT_EQ(only.size(), 1u) << i;
        EXPECT_EQ(only[0].target.words, (std::vector<std::string>{i == 1 ? "b" : "q"}));
        // Apart from the word count, a passed-through token has zero in each slot.
        ScoreVector expected{};
        expected[kWordCount] = -1.0f;
        EXPECT_EQ(only[0].scores, expected);
        EXPECT_FLOAT_EQ(only[0].futureScore, 1.0f + 0.2f * models.lm().unigramScore(i == 1 ? "b" : "q"));
    }
}

TEST_F(OptionGridTest, ZeroScoreReachesTheDecoderAsItsLogarithm) {
    const auto g = grid({"c"});
    ASSERT_EQ(g.options(0, 1).size(), 1u);
    // The logarithm of a zero score is a finite, very low value instead of minus infinity, so sums
    // that include it stay finite.
    EXPECT_NEAR(g.options(0, 1)[0].scores[kFirstPhraseScore], -87.498f, 0.001f);
}

TEST_F(OptionGridTest, MissingPhraseScoresCountAsZero) {
    const auto g = grid({"d"});
    ASSERT_EQ(g.options(0, 1).size(), 1u);
    const auto& s = g.options(0, 1)[0].scores;
    EXPECT_FLOAT_EQ(s[4], std::log(0.5f));
    EXPECT_FLOAT_EQ(s[5], std::log(0.5f));
    // Slots without a value in the table stay 0, which has the same effect as a score of 1.
    EXPECT_EQ(s[6], 0.0f);
    EXPECT_EQ(s[7], 0.0f);
    EXPECT_EQ(s[8], 0.0f);
}

TEST_F(OptionGridTest, PhraseWithoutWordsIsAnOptionWithoutWords) {
    const auto g = grid({"e"});
    ASSERT_EQ(g.options(0, 1).size(), 1u);
    const auto& o = g.options(0, 1)[0];
    // The entry for e exists, so the token is not passed through: translating it to nothing is its
    // one option. With no words and no language model score, futureScore is 0.2 * 5 * ln 0.5,
    // about -0.693.
    EXPECT_TRUE(o.target.words.empty());
    EXPECT_EQ(o.scores[kWordCount], 0.0f);
    EXPECT_FLOAT_EQ(o.futureScore, 0.2f * 5 * std::log(0.5f));
}

TEST_F(OptionGridTest, FutureCostTableTakesTheBestOptionOrSplit) {
    const auto g = grid({"a", "b", "c", "q"});
    const auto& table = g.futureCosts();
    const auto best = [&](std::size_t start, std::size_t length) {
        // A span without options gives minus infinity, so it loses to any finite split in the
        // maximum.
        float b = -INFINITY;
        for (const auto& o : g.options(start, length)) b = std::max(b, o.futureScore);
        return b;
    };
    EXPECT_EQ(table.entry(0, 0), best(0, 1));
    EXPECT_EQ(table.entry(3, 3), best(3, 1));
    // Two tokens are either translated as one phrase or split into two; the entry is the better of
    // the two.
    EXPECT_EQ(table.entry(0, 1), std::max(best(0, 2), best(0, 1) + best(1, 1)));
    EXPECT_EQ(table.entry(2, 3), best(2, 1) + best(3, 1));
    // No option covers the four tokens, so the three split points remain. Their parts are
    // themselves best values, which brings in finer splits too.
    EXPECT_EQ(table.entry(0, 3), std::max({table.entry(0, 0) + table.entry(1, 3), table.entry(0, 1) + table.entry(2, 3),
                                            table.entry(0, 2) + table.entry(3, 3)}));
    // Each token has at least one option with a finite score, so each span can be split down to
    // single tokens and no entry stays at minus infinity.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i; j < 4; ++j) EXPECT_TRUE(std::isfinite(table.entry(i, j))) << i << "," << j;

    EXPECT_EQ(table.cost(CoverageMask{0, 0, 0, 0}), table.entry(0, 3));
    EXPECT_EQ(table.cost(CoverageMask{1, 0, 0, 1}), table.entry(1, 2));
    // The gaps on both sides of the covered token are costed apart and added, since no phrase may
    // reach across it.
    EXPECT_EQ(table.cost(CoverageMask{0, 1, 0, 0}), table.entry(0, 0) + table.entry(2, 3));
    EXPECT_EQ(table.cost(CoverageMask{1, 1, 1, 1}), 0.0f);
}

// The search asks for the cost after a span without building the new mask.
TEST_F(OptionGridTest, CostWithASpanEqualsTheCostOfTheMaskWithIt) {
    const auto g = grid({"a", "b", "c", "q", "a", "d"});
    const auto& table = g.futureCosts();
    const CoverageMask masks[] = {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 0, 1}};
    // Tries each span of uncovered tokens in each mask. Such a span may split a gap: in the second
    // mask, covering 1..1 leaves 2..2 and 4..5.
    for (const auto& mask : masks)
        for (std::size_t first = 0; first < mask.size(); ++first)
            for (std::size_t last = first; last < mask.size() && !mask[last]; ++last) {
                if (mask[first]) break;
                CoverageMask after = mask;
                // last is inclusive, while the end of the fill range is not, hence the + 1.
                std::fill(after.begin() + first, after.begin() + last + 1, 1);
                // The comparison is exact, so both ways must add the gaps in an order that gives
                // the same rounding.
                EXPECT_EQ(table.costWith(untranslatedRuns(mask), first, last), table.cost(after))
                    << first << ".." << last;
            }
    // Runs are pairs of first and last position, both inclusive, from left to right.
    EXPECT_EQ(untranslatedRuns(CoverageMask{1, 0, 0, 1, 0}), (UntranslatedRuns{{1, 2}, {4, 4}}));
}

TEST_F(OptionGridTest, OneTokenSentenceHasOneEntry) {
    const auto g = grid({"q"});
    EXPECT_EQ(g.futureCosts().entry(0, 0), g.options(0, 1)[0].futureScore);
    EXPECT_EQ(g.futureCosts().cost(CoverageMask{0}), g.options(0, 1)[0].futureScore);
}

// A 21-token entry would outscore everything, but spans that long are never looked up.
TEST(OptionGridLength, SpansOfMoreThanTwentyTokensAreNotLookedUp) {
    auto repeat = [](const std::string& word, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += (i ? " " : "") + word;
        return s;
    };
    // The 20-token entry yields 20 words and the 21-token entry 60, so using the longer one by
    // mistake would show up as a far higher cost.
    const std::string table = repeat("k", 20) + " ||| " + repeat("w", 20) + " ||| 1 1 1 1 1\n" + repeat("k", 21) +
                              " ||| " + repeat("w", 60) + " ||| 1 1 1 1 1\n";
    // Every w adds 1 to a weighted score; the unknown k costs 1 + 0.2 * -100.
    testing::ModelFolder models(table, "\\data\\\n\\1-grams:\n0\tw\n\\end\\\n");
    const std::vector<std::string> tokens(21, "k");
    const OptionGrid g(tokens, models.table(), models.lm());
    ASSERT_EQ(g.options(0, 20).size(), 1u);
    EXPECT_EQ(g.options(0, 20)[0].target.words.size(), 20u);
    // The 21-token span gets no option, so its value must come from a split. The best splits put
    // one passed-through k before or after a 20-token phrase.
    EXPECT_EQ(g.futureCosts().entry(0, 20),
              std::max(g.futureCosts().entry(0, 0) + g.futureCosts().entry(1, 20),
                       g.futureCosts().entry(0, 19) + g.futureCosts().entry(20, 20)));
    // The phrase gives 20 for its words and 0 for its other scores; the lone k gives 1 - 20 = -19.
    // The total is 1, where the 21-token entry would have given 60.
    EXPECT_FLOAT_EQ(g.futureCosts().entry(0, 20), 20.0f + -19.0f);
}

// Candidate i has the first score 1 / (1 + (i * 7) % 40): the best thirty,
// in table order, are the candidates whose (i * 7) % 40 is below 30.
TEST(OptionGridLimit, ASpanKeepsOnlyItsBestOptionsInTableOrder) {
    std::string table;
    // 7 and 40 share no factor, so the forty remainders are all different and no scores tie.
    // Candidate 5 has remainder 35 and score 1/36, and is dropped; candidate 6 has remainder 2 and
    // score 1/3, and is kept.
    for (int i = 0; i < 40; ++i)
        table += "a ||| w" + std::to_string(i) + " ||| " + std::to_string(1.0 / (1 + (i * 7) % 40)) + " 1 1 1 1\n";
    testing::ModelFolder models(table, testing::kTinyArpa);
    const OptionGrid g({"a"}, models.table(), models.lm());
    std::vector<std::string> kept, expected;
    for (const auto& o : g.options(0, 1)) kept.push_back(o.target.words[0]);
    for (int i = 0; i < 40; ++i)
        if ((i * 7) % 40 < 30) expected.push_back("w" + std::to_string(i));
    // Comparing the full lists checks both which thirty remain and that the selection has not
    // reordered them.
    EXPECT_EQ(kept, expected);
}

TEST(OptionGridSplit, TokensAreRunsOfBytesOtherThanSpaceAndTab) {
    // A newline is not a separator, so here it becomes a token of its own. Bytes above 0x7F pass
    // through unchanged, which keeps two-byte characters whole.
    EXPECT_EQ(splitSentence(" \t a\t\tbb  \xC4\xE3 \n"), (std::vector<std::string>{"a", "bb", "\xC4\xE3", "\n"}));
    EXPECT_TRUE(splitSentence(" \t \t").empty());
}

}  // namespace
}  // namespace qelto
