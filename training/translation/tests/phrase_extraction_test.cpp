// Phrase extraction from one aligned pair against the consistent phrases
// worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "phrase_extraction.h"

namespace translation {
namespace {

std::vector<PhraseSpan> sorted(std::vector<PhraseSpan> spans) {
    std::sort(spans.begin(), spans.end(), [](const PhraseSpan& a, const PhraseSpan& b) {
        return std::tie(a.sourceStart, a.sourceEnd, a.targetStart, a.targetEnd) <
               std::tie(b.sourceStart, b.sourceEnd, b.targetStart, b.targetEnd);
    });
    return spans;
}

// 我(0) 爱(1) 猫(2) 。(3)  ->  i(0) love(1) the(2) cats(3) .(4); "the" is unlinked,
// 猫 crosses to "cats".
const Alignment kLinks{{0, 0}, {1, 1}, {2, 3}, {3, 4}};

TEST(PhraseExtraction, GivesExactlyTheConsistentPhrases) {
    const auto spans = sorted(extractPhrases(kLinks, {0, 0, 0, 0}, 5, ExtractionLimits{}));
    const std::vector<PhraseSpan> expected = sorted({
        {0, 0, 0, 0},                              // 我 - i
        {0, 1, 0, 1}, {0, 1, 0, 2},                // 我爱 - i love (the)
        {0, 2, 0, 3},                              // 我爱猫 - i love the cats
        {0, 3, 0, 4},                              // the whole pair
        {1, 1, 1, 1}, {1, 1, 1, 2},                // 爱 - love (the)
        {1, 2, 1, 3},                              // 爱猫 - love the cats
        {1, 3, 1, 4},
        {2, 2, 2, 3}, {2, 2, 3, 3},                // 猫 - (the) cats
        {2, 3, 2, 4}, {2, 3, 3, 4},
        {3, 3, 4, 4},                              // 。 - .
    });
    EXPECT_EQ(spans, expected);
}

TEST(PhraseExtraction, KeepsSourceSpansInsideAClause) {
    // Clause 0 is 我爱, clause 1 is 猫。: no span joins 爱 and 猫.
    for (const PhraseSpan& span : extractPhrases(kLinks, {0, 0, 1, 1}, 5, ExtractionLimits{}))
        EXPECT_FALSE(span.sourceStart <= 1 && span.sourceEnd >= 2) << span.sourceStart << "-" << span.sourceEnd;
}

TEST(PhraseExtraction, HonoursTheLengthLimits) {
    ExtractionLimits limits;
    limits.maxSourceLength = 2;
    limits.maxTargetLength = 2;
    const auto spans = extractPhrases(kLinks, {0, 0, 0, 0}, 5, limits);
    EXPECT_FALSE(spans.empty());
    for (const PhraseSpan& span : spans) {
        EXPECT_LE(span.sourceEnd - span.sourceStart, 1);
        EXPECT_LE(span.targetEnd - span.targetStart, 1);
    }
    EXPECT_TRUE(std::count(spans.begin(), spans.end(), PhraseSpan{2, 2, 2, 3}));
    EXPECT_FALSE(std::count(spans.begin(), spans.end(), PhraseSpan{1, 2, 1, 3}));
}

TEST(PhraseExtraction, CrossingLinksBlockTheirSpans) {
    // a b -> y x, with a-x and b-y crossing: a alone and b alone are
    // consistent, and so is the whole pair.
    const Alignment crossing{{0, 1}, {1, 0}};
    const auto spans = sorted(extractPhrases(crossing, {0, 0}, 2, ExtractionLimits{}));
    EXPECT_EQ(spans, sorted({{0, 0, 1, 1}, {1, 1, 0, 0}, {0, 1, 0, 1}}));
    // With a-x and a-y and b-y, "a" alone would need y, which b also uses.
    const Alignment shared{{0, 0}, {0, 1}, {1, 1}};
    const auto sharedSpans = sorted(extractPhrases(shared, {0, 0}, 2, ExtractionLimits{}));
    EXPECT_EQ(sharedSpans, sorted({{0, 1, 0, 1}}));
}

}  // namespace
}  // namespace translation
