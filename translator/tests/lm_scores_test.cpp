// Phrase-internal and boundary scores, and how they add up to the score of a whole output.
#include <gtest/gtest.h>

#include "lm_scores.h"
#include "test_folder.h"
#include "tiny_arpa.h"

namespace qelto {
namespace {

// Checks the language model scoring of an output built phrase by phrase, against sums of single
// n-gram scores from the model loaded in SetUp. A word's score falls in one of two places: the
// first two words of a phrase go to the boundary score, which needs the preceding output, and
// later words go to the phrase's inner score. chainScore joins the two by passing the end state of
// one phrase on to the next, so the order of phrases matters. The splits test then shows that
// cutting an output differently leaves its total the same.
class LmScoresTest : public ::testing::Test {
protected:
    void SetUp() override { lm.loadModel(folder.write("EN.lm", testing::kTinyArpa)); }
    EnglishPhrase phrase(std::vector<std::string> words) const { return EnglishPhrase(std::move(words), lm); }

    // Appends phrases one after another as the search does; returns the sum of
    // their boundary scores and inner scores.
    float chainScore(const std::vector<EnglishPhrase>& phrases) const {
        // A fresh OutputEnd stands for the sentence start, so the first word is scored after <s>.
        OutputEnd end;
        float sum = 0.0f;
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            // The last argument marks the final phrase, which also brings in the score of </s>. It
            // goes by position, so an empty phrase at the end still closes the sentence.
            const auto boundary = boundaryLmScore(lm, end, phrases[i], i + 1 == phrases.size());
            sum += boundary.score + phraseLmScores(lm, phrases[i]).inner;
            end = boundary.end;
        }
        return sum;
    }

    testing::TestFolder folder;
    LanguageModelSRI lm;
};

TEST_F(LmScoresTest, PhraseScoresUseOnlyTheContextInsideThePhrase) {
    const auto one = phraseLmScores(lm, phrase({"cat"}));
    EXPECT_EQ(one.full, lm.unigramScore("cat"));
    EXPECT_EQ(one.inner, 0.0f);

    const auto two = phraseLmScores(lm, phrase({"The", "cat"}));
    // "The" scores as "the", so lookup ignores case here. With two words nothing lies beyond the
    // boundary, and inner stays 0.
    EXPECT_EQ(two.full, lm.unigramScore("the") + lm.bigramScore("the", "cat"));
    EXPECT_EQ(two.inner, 0.0f);

    const auto three = phraseLmScores(lm, phrase({"the", "cat", "sat"}));
    EXPECT_EQ(three.full,
              lm.unigramScore("the") + lm.bigramScore("the", "cat") + lm.trigramScore("the", "cat", "sat"));
    // Inner starts at the third word, the first whose two context words both lie in the phrase. In
    // kTinyArpa's values full is -0.9 - 0.3 - 0.05 = -1.25, and inner is the -0.05 alone.
    EXPECT_EQ(three.inner, lm.trigramScore("the", "cat", "sat"));

    const auto none = phraseLmScores(lm, phrase({}));
    EXPECT_EQ(none.full, 0.0f);
    EXPECT_EQ(none.inner, 0.0f);
}

TEST_F(LmScoresTest, FirstPhraseIsScoredAfterSentenceStart) {
    const auto words = phrase({"the", "cat", "sat"});
    const auto first = boundaryLmScore(lm, OutputEnd{}, words, false);
    // The trigram of "sat" is left out because it is already the phrase's inner score; adding it
    // here would count it twice.
    EXPECT_EQ(first.score, lm.bigramScore("<s>", "the") + lm.trigramScore("<s>", "the", "cat"));
    EXPECT_EQ(lmContextKey(first.end).text(), "catsat");
    // The length counts the three words of the output, although the key keeps just the last two.
    EXPECT_EQ(first.end.length, 3);
}

TEST_F(LmScoresTest, SecondWordAfterAOneWordPhraseHasSentenceStartAsContext) {
    const auto the = phrase({"the"});
    const auto first = boundaryLmScore(lm, OutputEnd{}, the, false);
    EXPECT_EQ(lmContextKey(first.end).text(), "the");
    const auto catSat = phrase({"cat", "sat"});
    const auto second = boundaryLmScore(lm, first.end, catSat, true);
    // The one-word phrase leaves "cat" with the context <s> the. "cat sat </s>" is not listed and
    // backs off to "sat </s>", so in the file's values the sum is -0.2 - 0.05 - 0.8 = -1.05.
    EXPECT_EQ(second.score, lm.trigramScore("<s>", "the", "cat") + lm.trigramScore("the", "cat", "sat") +
                                lm.trigramScore("cat", "sat", "</s>"));
    EXPECT_EQ(lmContextKey(second.end).text(), "catsat");
}

TEST_F(LmScoresTest, OneWordTranslationGetsNoEndScore) {
    const auto cat = phrase({"cat"});
    const auto only = boundaryLmScore(lm, OutputEnd{}, cat, true);
    // The phrase is marked as last, yet no </s> score is added to a one-word output. "<s> cat" is
    // not listed, so it backs off to -0.5 - 1.2 = -1.7.
    EXPECT_EQ(only.score, lm.bigramScore("<s>", "cat"));
    EXPECT_EQ(lmContextKey(only.end).text(), "cat");
}

TEST_F(LmScoresTest, ContextKeyKeepsTheWordsAsWritten) {
    const auto words = phrase({"The", "Cat"});
    const auto first = boundaryLmScore(lm, OutputEnd{}, words, false);
    // Scoring ignores case but the key does not, so outputs ending in "The Cat" and "the cat" have
    // different keys.
    EXPECT_EQ(lmContextKey(first.end).text(), "TheCat");
}

TEST_F(LmScoresTest, PhraseWithoutWords) {
    const auto empty = phrase({});
    const auto alone = boundaryLmScore(lm, OutputEnd{}, empty, true);
    EXPECT_EQ(alone.score, 0.0f);
    EXPECT_EQ(lmContextKey(alone.end).text(), "");
    EXPECT_EQ(alone.end.length, 0);

    const auto theCat = phrase({"the", "cat"});
    const auto start = boundaryLmScore(lm, OutputEnd{}, theCat, false);
    const auto after = boundaryLmScore(lm, start.end, empty, true);
    // An empty last phrase adds no word but still closes the sentence. The end state stays that of
    // "the cat", with its key and length unchanged.
    EXPECT_EQ(after.score, lm.trigramScore("the", "cat", "</s>"));
    EXPECT_EQ(lmContextKey(after.end).text(), "thecat");
    EXPECT_EQ(after.end.length, 2);
}

TEST_F(LmScoresTest, SplitsOfAnOutputAllGiveItsTrigramScore) {
    // In the file's values this is -0.4 - 0.2 - 0.05 - 0.9 - 1.0 = -2.55, the last two terms
    // coming from back-off.
    const float whole = lm.bigramScore("<s>", "the") + lm.trigramScore("<s>", "the", "cat") +
                        lm.trigramScore("the", "cat", "sat") + lm.trigramScore("cat", "sat", "the") +
                        lm.trigramScore("sat", "the", "</s>");
    // The splits put phrase borders at different words, place an empty phrase in the middle and at
    // the end, and vary the case.
    const std::vector<std::vector<EnglishPhrase>> splits = {
        {phrase({"the", "cat", "sat", "the"})},
        {phrase({"the"}), phrase({"cat", "sat", "the"})},
        {phrase({"the", "cat"}), phrase({"sat"}), phrase({"the"})},
        {phrase({"the"}), phrase({}), phrase({"cat"}), phrase({"sat", "the"})},
        {phrase({"the", "cat", "sat"}), phrase({"the"}), phrase({})},
        {phrase({"The", "CAT"}), phrase({"sat", "THE"})},
    };
    // Each split adds the same terms in other groupings, so rounding may differ and exact equality
    // would be too strict.
    for (const auto& split : splits) EXPECT_FLOAT_EQ(chainScore(split), whole) << split.size() << " phrases";
}

// The key joins the two words without a separator, so "ab c" and "a bc" recombine.
TEST(LmContextKey, ComparesTheJoinedBytes) {
    EXPECT_EQ(LmContextKey({"ab", "c"}), LmContextKey({"a", "bc"}));
    EXPECT_EQ(compare({"ab", "c"}, {"a", "bc"}), 0);
    EXPECT_LT(compare({"a", "b"}, {"ab", "c"}), 0);       // a proper prefix first
    EXPECT_LT(compare({"ab", ""}, {"a", "ä"}), 0);     // unsigned bytes
    // The first differing byte decides, not the length: "b" comes after "azz".
    EXPECT_GT(compare({"b", ""}, {"a", "zz"}), 0);
    EXPECT_FALSE(LmContextKey({"a", "b"}) == LmContextKey({"a", "bb"}));
}

}  // namespace
}  // namespace qelto
