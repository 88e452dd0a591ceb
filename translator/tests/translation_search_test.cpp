// Whole searches on tiny models whose best translation is known.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model_folder.h"
#include "tiny_arpa.h"
#include "translation_search.h"

namespace qelto {
namespace {

constexpr std::size_t kNoLimit = 999;

std::string translate(testing::ModelFolder& models, std::string_view sentence) {
    return translateSentence(sentence, models.table(), models.lm(), kNoLimit);
}

TEST(TranslationSearch, ReordersWhenTheLanguageModelGainsMoreThanTheJumpCosts) {
    testing::ModelFolder models("a ||| y ||| 1 1 1 1 1\nb ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translate(models, "a b"), " || 101 ::  x || 0 ::  y");
}

TEST(TranslationSearch, KeepsSourceOrderWhenNothingIsGained) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\nb ||| y ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translate(models, "a b"), " || 0 ::  x || 101 ::  y");
}

TEST(TranslationSearch, PrefersAPhraseOverWordByWord) {
    testing::ModelFolder models("a ||| y ||| 0.1 0.1 0.1 0.1 0.1\na b ||| x y ||| 0.9 0.9 0.9 0.9 0.9\n"
                                "b ||| x ||| 0.1 0.1 0.1 0.1 0.1\n",
                                testing::kOrderArpa);
    EXPECT_EQ(translate(models, "a b"), " || 1 ::  x y");
}

TEST(TranslationSearch, UnknownTokensPassThroughInSourceOrder) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translate(models, "p \xC4\xE3 r"), " || 0 ::  p || 101 ::  \xC4\xE3 || 202 ::  r");
    EXPECT_EQ(translate(models, "a q"), " || 0 ::  x || 101 ::  q");
}

TEST(TranslationSearch, SentenceWithoutTokensGivesTheEmptyString) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translate(models, ""), "");
    EXPECT_EQ(translate(models, " \t "), "");
}

TEST(TranslationSearch, PhraseWithoutWordsAddsNoSegment) {
    testing::ModelFolder models("e |||  ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translate(models, "e"), "");
    EXPECT_EQ(translate(models, "e q"), " || 101 ::  q");
    EXPECT_EQ(translate(models, "q e"), " || 0 ::  q");
}

// Translating t11..t21 first as "big" scores so well after "<s>" that the beam
// drops every other hypothesis with eleven tokens; after it no phrase may
// start far enough to the left, so nothing covers the whole sentence.
TEST(TranslationSearch, NoCompleteTranslationGivesTheFailureString) {
    std::string sentence, tail;
    for (int i = 0; i < 22; ++i) {
        const std::string token = "t" + std::to_string(i);
        sentence += (i ? " " : "") + token;
        if (i >= 11) tail += (i > 11 ? " " : "") + token;
    }
    testing::ModelFolder models(tail + " ||| big ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translate(models, sentence), "||0::");
}

TEST(TranslationSearch, ResultKeepsOnlyWholeSegmentsWithinTheLimit) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    const std::string full = " || 0 ::  p || 101 ::  q || 202 ::  r";
    EXPECT_EQ(translateSentence("p q r", models.table(), models.lm(), full.size()), full);
    EXPECT_EQ(translateSentence("p q r", models.table(), models.lm(), full.size() - 1), " || 0 ::  p || 101 ::  q");
    EXPECT_EQ(translateSentence("p q r", models.table(), models.lm(), 10), "");
}

// After a phrase that ends at token 15 the next may start at token 6 (jump
// 10) but not at token 5 (jump 11); to the right there is no limit.
TEST(TranslationSearch, DistortionLimitIsTenTokensToTheLeft) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::vector<std::string> tokens;
    for (int i = 0; i < 30; ++i) tokens.push_back("t" + std::to_string(i));
    const OptionGrid grid(tokens, models.table(), models.lm());
    TranslationSearch search(grid, models.lm());

    CoverageMask mask(tokens.size(), 0);
    for (int i = 7; i <= 15; ++i) mask[i] = 1;
    SearchHypothesis h;
    h.coverage = mask;
    h.translatedTokens = 9;
    h.sourceStart = 7;
    h.sourceEnd = 15;
    h.outputEnd = {9, {&tokens[14], models.lm().lookup(tokens[14])}, {&tokens[15], models.lm().lookup(tokens[15])}};
    search.expand(h);

    std::set<int> starts;
    for (const auto* x : search.stack(10).hypotheses()) starts.insert(x->sourceStart);
    std::set<int> expected = {6};
    for (int s = 16; s < 30; ++s) expected.insert(s);
    EXPECT_EQ(starts, expected);
}

TEST(TranslationSearch, FirstPhraseMayStartAnywhereAndPaysItsStartAsDistortion) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::vector<std::string> tokens;
    for (int i = 0; i < 14; ++i) tokens.push_back("t" + std::to_string(i));
    const OptionGrid grid(tokens, models.table(), models.lm());
    TranslationSearch search(grid, models.lm());
    const CoverageMask mask(tokens.size(), 0);
    SearchHypothesis initial;
    initial.coverage = mask;
    search.expand(initial);
    std::set<int> starts;
    for (const auto* x : search.stack(1).hypotheses()) {
        starts.insert(x->sourceStart);
        EXPECT_EQ(x->scores[kDistortion], -static_cast<float>(x->sourceStart));
    }
    EXPECT_EQ(starts.size(), tokens.size());
}

}  // namespace
}  // namespace qelto
