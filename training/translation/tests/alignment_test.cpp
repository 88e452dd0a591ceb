// The aligners on toy pairs whose links are plain from co-occurrence.
#include <gtest/gtest.h>

#include <sstream>

#include "symmetrise.h"
#include "word_alignment.h"

namespace translation {
namespace {

// Each Chinese word means one English word; the order differs in some pairs,
// and "de" has no English counterpart.
ParallelCorpus toyCorpus() {
    std::istringstream source(
        "wo ai ni\n"
        "ni ai wo\n"
        "wo de shu\n"
        "ni de shu\n"
        "shu hao\n"
        "wo hao\n"
        "ni hao\n"
        "ai shu\n");
    std::istringstream target(
        "i love you\n"
        "you love me\n"
        "my book\n"
        "your book\n"
        "book good\n"
        "me good\n"
        "you good\n"
        "love book\n");
    return readParallelCorpus(source, target);
}

Alignment sorted(Alignment a) {
    std::sort(a.begin(), a.end());
    return a;
}

TEST(WordAlignment, FindsTheObviousLinksOfToyPairs) {
    const ParallelCorpus corpus = toyCorpus();
    const std::vector<Alignment> alignments = alignCorpus(corpus, AlignmentOptions{});
    ASSERT_EQ(alignments.size(), corpus.pairs.size());
    EXPECT_EQ(sorted(alignments[0]), (Alignment{{0, 0}, {1, 1}, {2, 2}}));  // wo-i ai-love ni-you
    EXPECT_EQ(sorted(alignments[1]), (Alignment{{0, 0}, {1, 1}, {2, 2}}));  // ni-you ai-love wo-me
    EXPECT_EQ(sorted(alignments[4]), (Alignment{{0, 0}, {1, 1}}));          // shu-book hao-good
    EXPECT_EQ(sorted(alignments[7]), (Alignment{{0, 0}, {1, 1}}));          // ai-love shu-book
    // "de" stays unlinked or joins "my"; "shu" always goes with "book".
    for (std::size_t k : {2u, 3u}) {
        EXPECT_TRUE(std::count(alignments[k].begin(), alignments[k].end(), std::pair(2, 1))) << "pair " << k;
        EXPECT_TRUE(std::count(alignments[k].begin(), alignments[k].end(), std::pair(0, 0))) << "pair " << k;
    }
}

TEST(WordAlignment, FirstOrderModelPrefersShortJumpsAfterTraining) {
    const ParallelCorpus corpus = toyCorpus();
    const auto pairs = sourceToTarget(corpus);
    HmmAligner hmm(trainLexicalModel(pairs, 5), HmmOptions{});
    hmm.train(pairs);
    EXPECT_GT(hmm.jumpWeight(1), hmm.jumpWeight(3));
    EXPECT_GT(hmm.jumpWeight(1), hmm.jumpWeight(-3));
}

TEST(WordAlignment, LexicalModelLearnsTheSharedWord) {
    const ParallelCorpus corpus = toyCorpus();
    const TranslationTable table = trainLexicalModel(sourceToTarget(corpus), 10);
    Vocabulary source = corpus.source, target = corpus.target;
    const std::uint32_t shu = source.add("shu"), book = target.add("book"), good = target.add("good");
    EXPECT_GT(table.probability(shu, book), 0.5);
    EXPECT_LT(table.probability(shu, good), 0.2);
}

struct SymmetriseCase {
    const char* name;
    DirectedAlignment sourceOfTarget, targetOfSource;
    bool finalAnd;
    Alignment expected;
};

class SymmetriseTest : public ::testing::TestWithParam<SymmetriseCase> {};

TEST_P(SymmetriseTest, GrowsTheIntersectionTowardTheUnion) {
    const SymmetriseCase& c = GetParam();
    SymmetriseOptions options;
    options.finalAnd = c.finalAnd;
    EXPECT_EQ(symmetrise(c.sourceOfTarget, c.targetOfSource, options), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymmetriseTest,
    ::testing::Values(
        // Both directions agree: the intersection is the answer.
        SymmetriseCase{"agree", {0, 1}, {0, 1}, true, {{0, 0}, {1, 1}}},
        // Source 0 also links target 1 in one direction; the neighbour joins
        // because target 1 is still unlinked.
        SymmetriseCase{"neighbour", {0, 0}, {0, -1}, false, {{0, 0}, {0, 1}}},
        // A union link far from the intersection is not a neighbour; only the
        // final step adds it, since both its words are unlinked.
        SymmetriseCase{"distant_without_final", {0, -1, 2}, {0, -1, -1}, false, {{0, 0}}},
        SymmetriseCase{"distant_with_final", {0, -1, 2}, {0, -1, -1}, true, {{0, 0}, {2, 2}}},
        // A neighbour between two linked words is not taken.
        SymmetriseCase{"both_linked", {0, 1}, {1, 1}, true, {{0, 0}, {1, 1}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace translation
