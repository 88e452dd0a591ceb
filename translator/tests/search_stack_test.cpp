// Adding, recombining and pruning in one stack, with hypotheses made by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "search_stack.h"

namespace qelto {
namespace {

// Checks how a stack decides which hypotheses to keep. Adding one first compares it with the worst
// allowed score, which is the best score so far plus this negative beam value, or a higher limit
// once pruning has filled the stack. A hypothesis equivalent to one already held then competes
// with it for a single place. The fixture owns the hypotheses and the stack holds pointers to
// them, so they must outlive it.
constexpr float kBeam = DecoderSettings::kBeamThreshold;

class SearchStackTest : public ::testing::Test {
protected:
    // Distinct keys keep hypotheses apart unless a test wants them equivalent.
    SearchHypothesis* make(float total, std::string key = "", CoverageMask coverage = {1, 0}, int sourceEnd = 0) {
        // A deque does not move its elements when it grows at the end, so the pointers returned
        // earlier stay valid. The same holds for the texts and masks below.
        auto& h = pool.emplace_back();
        h.totalScore = total;
        // The pool has already grown, so default keys run k1, k2 and so on, and no two default
        // hypotheses recombine.
        const auto& text = keys.emplace_back(key.empty() ? "k" + std::to_string(pool.size()) : std::move(key));
        h.lmContextKey = {text, {}};
        h.coverage = masks.emplace_back(std::move(coverage));
        h.sourceEnd = sourceEnd;
        return &h;
    }
    std::deque<SearchHypothesis> pool;
    std::deque<std::string> keys;
    std::deque<CoverageMask> masks;
    // Declared last, so it is destroyed before the hypotheses it points to.
    SearchStack stack;
};

TEST_F(SearchStackTest, RecombinationOrderComparesCoverageThenSourceEndThenKey) {
    RecombinationOrder less;
    // Coverage alone decides here: the source end and the key would both give the opposite order.
    EXPECT_TRUE(less(make(0, "z", {0, 1}, 9), make(0, "a", {1, 0}, 0)));
    EXPECT_TRUE(less(make(0, "z", {1, 0}, 0), make(0, "a", {1, 0}, 1)));
    EXPECT_TRUE(less(make(0, "ab", {1, 0}, 0), make(0, "abc", {1, 0}, 0)));
    EXPECT_TRUE(less(make(0, "ab", {1, 0}, 0), make(0, "a\xE4", {1, 0}, 0)));  // bytes compare unsigned
    // The total score takes no part in the order; otherwise hypotheses differing just in score
    // would never meet as equivalents.
    EXPECT_FALSE(less(make(0, "same"), make(1, "same")));
}

TEST_F(SearchStackTest, EquivalentHypothesisWithEqualScoreLeavesTheFirstInPlace) {
    auto* first = make(-1.0f, "same");
    auto* second = make(-1.0f, "same");
    EXPECT_TRUE(stack.add(first));
    // A tie goes to the hypothesis that came first, and false tells the caller that the new one
    // was not kept.
    EXPECT_FALSE(stack.add(second));
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.hypotheses().front(), first);
}

TEST_F(SearchStackTest, BetterEquivalentHypothesisReplacesTheOlder) {
    stack.add(make(-2.0f, "same"));
    auto* better = make(-1.0f, "same");
    EXPECT_TRUE(stack.add(better));
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.hypotheses().front(), better);
    EXPECT_EQ(stack.best(), -1.0f);
}

TEST_F(SearchStackTest, BeamFollowsTheBestScoreAndRefusesOnlyStrictlyWorse) {
    EXPECT_TRUE(stack.add(make(-5.0f)));
    EXPECT_EQ(stack.worst(), -5.0f + kBeam);
    EXPECT_TRUE(stack.add(make(0.0f)));
    EXPECT_EQ(stack.best(), 0.0f);
    EXPECT_EQ(stack.worst(), kBeam);
    EXPECT_TRUE(stack.add(make(kBeam)));
    // A score equal to the beam is accepted, and the next smaller float is refused.
    EXPECT_FALSE(stack.add(make(std::nextafter(kBeam, -INFINITY))));
    // A lower best never lowers the beam again.
    EXPECT_TRUE(stack.add(make(-1.0f)));
    EXPECT_EQ(stack.worst(), kBeam);
    // Raising the beam does not remove earlier entries: -5, 0, the beam score and -1 are all still
    // held.
    EXPECT_EQ(stack.size(), 4u);
}

TEST_F(SearchStackTest, FourHundredthHypothesisPrunesToTwoHundred) {
    for (int i = 0; i < 399; ++i) ASSERT_TRUE(stack.add(make(-0.01f * static_cast<float>(i))));
    EXPECT_EQ(stack.size(), 399u);
    EXPECT_EQ(stack.worst(), kBeam);
    // The 400th entry triggers pruning to the best 200, with scores from 0 down to -0.01 * 199 =
    // -1.99. That lowest kept score becomes the new limit, so -2.50 is refused below although it
    // lies within the beam.
    stack.add(make(-0.01f * 399.0f));
    EXPECT_EQ(stack.size(), 200u);
    EXPECT_EQ(stack.worst(), -0.01f * 199.0f);
    float lowest = INFINITY;
    for (const auto* h : stack.hypotheses()) lowest = std::min(lowest, h->totalScore);
    EXPECT_EQ(lowest, -0.01f * 199.0f);
    EXPECT_FALSE(stack.add(make(-0.01f * 250.0f)));
}

TEST_F(SearchStackTest, PruningKeepsOnlyScoresStrictlyAboveTheBeam) {
    stack.add(make(0.0f));
    stack.add(make(-1.0f));
    stack.add(make(kBeam));
    stack.add(make(kBeam));
    // Four entries exceed the limit of 3, so pruning runs. It drops both entries that lie exactly
    // on the beam, although add accepted them.
    stack.prune(3);
    ASSERT_EQ(stack.size(), 2u);
    for (const auto* h : stack.hypotheses()) EXPECT_GT(h->totalScore, kBeam);
    EXPECT_EQ(stack.worst(), kBeam);  // the stack did not fill up
    EXPECT_EQ(stack.best(), 0.0f);
}

TEST_F(SearchStackTest, PruningAStackThatFitsChangesNothing) {
    stack.add(make(0.0f));
    stack.add(make(kBeam));
    // Two entries fit the limit of 2, so nothing is filtered and the entry on the beam survives,
    // unlike in the test above.
    stack.prune(2);
    EXPECT_EQ(stack.size(), 2u);
}

}  // namespace
}  // namespace qelto
