// Whole searches on tiny models whose best translation is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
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
// would drop every other hypothesis with eleven tokens; after it no phrase
// could start far enough to the left. Such dead ends are never made, so the
// sentence gets a translation that covers every token.
TEST(TranslationSearch, NeverStrandsATokenBeyondTheDistortionLimit) {
    std::string sentence, tail;
    for (int i = 0; i < 22; ++i) {
        const std::string token = "t" + std::to_string(i);
        sentence += (i ? " " : "") + token;
        if (i >= 11) tail += (i > 11 ? " " : "") + token;
    }
    testing::ModelFolder models(tail + " ||| big ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::string expected;
    for (int i = 0; i < 11; ++i) expected += " || " + std::to_string(i * 101) + " ::  t" + std::to_string(i);
    EXPECT_EQ(translate(models, sentence), expected + " || 1121 ::  big");
}

// Long clauses with phrases that tempt the search to jump far ahead: every
// token is still covered, once.
TEST(TranslationSearch, LongClausesAreAlwaysCoveredWhole) {
    std::string table;
    for (int i = 0; i < 200; i += 7) {
        std::string source;
        for (int k = i; k < i + 6; ++k) source += (k > i ? " t" : "t") + std::to_string(k);
        table += source + " ||| big ||| 1 1 1 1 1\n";
    }
    testing::ModelFolder models(table, testing::kOrderArpa);
    for (int length : {20, 45, 99, 100, 101, 230}) {
        std::string sentence;
        for (int i = 0; i < length; ++i) sentence += " t" + std::to_string(i % 200);
        const std::string result = translateSentence(sentence, models.table(), models.lm(), 1 << 20);
        // "big" stands for six tokens, every other word for one.
        std::istringstream words(result);
        int covered = 0;
        for (std::string word; words >> word;)
            covered += word == "big" ? 6 : word.starts_with("t") ? 1 : 0;
        EXPECT_EQ(covered, length) << result;
    }
}

// A sentence beyond the clause limit is searched in pieces; the codes count
// from the sentence's first token.
TEST(TranslationSearch, LongSentencesAreTranslatedPieceByPiece) {
    testing::ModelFolder models("a b ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::string sentence;
    for (int i = 0; i < 99; ++i) sentence += " q";
    const std::string result = translateSentence(sentence + " a b q", models.table(), models.lm(), 1 << 20);
    // "a b" straddles the limit, so each half passes through on its own.
    EXPECT_TRUE(result.ends_with(" || 9898 ::  q || 9999 ::  a || 10100 ::  b || 10201 ::  q")) << result;
}

// Once the result is full the rest of a long sentence is not searched.
TEST(TranslationSearch, HugeSentencesStopWhenTheResultIsFull) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::string sentence;
    for (int i = 0; i < 400000; ++i) sentence += " a";
    const std::string result = translateSentence(sentence, models.table(), models.lm(), 999);
    EXPECT_LE(result.size(), 999u);
    EXPECT_GT(result.size(), 900u);
}

TEST(TranslationSearch, ResultKeepsOnlyWholeSegmentsWithinTheLimit) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    const std::string full = " || 0 ::  p || 101 ::  q || 202 ::  r";
    EXPECT_EQ(translateSentence("p q r", models.table(), models.lm(), full.size()), full);
    EXPECT_EQ(translateSentence("p q r", models.table(), models.lm(), full.size() - 1), " || 0 ::  p || 101 ::  q");
    EXPECT_EQ(translateSentence("p q r", models.table(), models.lm(), 10), "");
}

TEST(TranslationSearch, ATokenLongerThanTheResultShowsItsBeginning) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    EXPECT_EQ(translateSentence("123456789012", models.table(), models.lm(), 16), " || 0 ::  123456");
    // Two-byte characters are never cut in half.
    EXPECT_EQ(translateSentence("\xC4\xE3\xC4\xE3\xC4\xE3\xC4\xE3", models.table(), models.lm(), 15),
              " || 0 ::  \xC4\xE3\xC4\xE3");
}

// Where the next phrase may start once tokens first..last of 30 are translated
// (the last phrase covering all of them).
std::set<int> NextStartsAfter(int first, int last) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::vector<std::string> tokens;
    for (int i = 0; i < 30; ++i) tokens.push_back("t" + std::to_string(i));
    const OptionGrid grid(tokens, models.table(), models.lm());
    TranslationSearch search(grid, models.lm());
    CoverageMask mask(tokens.size(), 0);
    for (int i = first; i <= last; ++i) mask[i] = 1;
    const int covered = last - first + 1;
    SearchHypothesis h;
    h.coverage = mask;
    h.translatedTokens = covered;
    h.sourceStart = first;
    h.sourceEnd = last;
    h.outputEnd = {covered, {&tokens[last - 1], models.lm().lookup(tokens[last - 1])},
                   {&tokens[last], models.lm().lookup(tokens[last])}};
    search.expand(h);
    std::set<int> starts;
    for (const auto* x : search.stack(covered + 1).hypotheses()) starts.insert(x->sourceStart);
    return starts;
}

// After a phrase that ends at token 15 the next may start at token 6 (jump
// 10) but not at token 5 (jump 11); to the right there is no limit.
TEST(TranslationSearch, DistortionLimitIsTenTokensToTheLeft) {
    // Jumping on to the right would leave token 0 out of reach for good.
    EXPECT_EQ(NextStartsAfter(7, 15), std::set<int>{6});
}

// To the right a phrase may start as far as the first untranslated token
// stays within the distortion limit of its end.
TEST(TranslationSearch, JumpsToTheRightKeepTheFirstGapWithinReach) {
    EXPECT_EQ(NextStartsAfter(0, 4), (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// Within reach of token 0, that is.
TEST(TranslationSearch, FirstPhraseMayStartAnywhereAndPaysItsStartAsDistortion) {
    testing::ModelFolder models("a ||| x ||| 1 1 1 1 1\n", testing::kOrderArpa);
    std::vector<std::string> tokens;
    for (int i = 0; i < 10; ++i) tokens.push_back("t" + std::to_string(i));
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
