// Scores of a small hand-made ARPA model against back-off values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checksum_file.h"
#include "language_model.h"
#include "test_folder.h"
#include "tiny_arpa.h"

namespace qelto {
namespace {

using namespace std::string_literals;

// The natural logarithm of 10. ARPA files hold base-10 logarithms while the model answers in
// natural ones, so -1.2 in a file is expected as about -2.763.
constexpr float kLn10 = 2.3025851f;

float ln(float log10Value) { return log10Value * kLn10; }

// Each test gets its own folder and a freshly loaded model, so nothing carries over from one test
// to the next.
class TinyModel : public ::testing::Test {
protected:
    void SetUp() override { lm.loadModel(folder.write("EN.lm", testing::kTinyArpa)); }
    testing::TestFolder folder;
    LanguageModelSRI lm;
};

// Expected values are sums of base-10 numbers, converted once at the end. "the cat the" is listed
// neither as a trigram nor by its last two words: the weight of "the cat" (-0.25), the weight of
// "cat" (-0.2) and the unigram "the" (-0.9) add up to -1.35, or about -3.11 in natural logarithms.
// A context that is unknown or has no weight adds nothing.
TEST_F(TinyModel, GivesListedAndBackedOffProbabilities) {
    struct Case {
        const char* what;
        float actual, expected;
    } cases[] = {
        {"unigram", lm.unigramScore("cat"), ln(-1.2f)},
        {"unigram without back-off weight", lm.unigramScore("sat"), ln(-1.5f)},
        {"seen bigram", lm.bigramScore("the", "cat"), ln(-0.3f)},
        {"unseen bigram backs off to the unigram", lm.bigramScore("cat", "the"), ln(-0.9f + -0.2f)},
        {"unseen bigram after a word without weight", lm.bigramScore("sat", "cat"), ln(-1.2f)},
        {"seen trigram", lm.trigramScore("<s>", "the", "cat"), ln(-0.2f)},
        {"trigram backs off to a seen bigram", lm.trigramScore("sat", "the", "cat"), ln(-0.3f)},
        {"trigram backs off twice", lm.trigramScore("the", "cat", "the"), ln(-0.9f + (-0.25f + -0.2f))},
        {"trigram to the end marker", lm.trigramScore("the", "cat", "</s>"), ln(-0.7f + (-0.25f + -0.2f))},
        {"listed context without weight", lm.trigramScore("cat", "sat", "</s>"), ln(-0.8f)},
        {"unknown word scores as <unk>", lm.unigramScore("dog"), ln(-2.0f)},
        {"unknown word after a context", lm.bigramScore("the", "dog"), ln(-2.0f + -0.3f)},
        {"unknown context word", lm.bigramScore("dog", "cat"), ln(-1.2f)},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

// The search skips extensions by these bounds, so none may lie below a score
// the model gives in some context, positive back-off weights included.
TEST(LanguageModel, NoScoreOfAWordExceedsItsBound) {
    // Positive weights lift a score above the listed values. "cat" after "<s>" backs off to 0.4 -
    // 1.2 = -0.8, above its unigram -1.2, and "</s>" after "sat the" gets 0.5 - 0.3 = 0.2, which
    // is even above zero. A bound taken from listed probabilities alone would fail here.
    constexpr const char* kArpa =
        "\\data\\\n\\1-grams:\n"
        "-1.0\t<s>\t0.4\n-1.5\t</s>\n-0.9\tthe\t0.3\n-1.2\tcat\t-0.2\n-1.5\tsat\t0.1\n-2.0\t<unk>\n"
        "\\2-grams:\n"
        "-0.4\t<s> the\t0.2\n-0.3\tthe cat\t0.35\n-0.6\tcat sat\n-0.8\tsat </s>\n-1.9\tsat the\t0.5\n-0.3\tthe </s>\n"
        "\\3-grams:\n-0.2\t<s> the cat\n-0.05\tthe cat sat\n-2.5\tsat the cat\n"
        "\\end\\\n";
    testing::TestFolder folder;
    LanguageModelSRI lm;
    lm.loadModel(folder.write("EN.lm", kArpa));
    // "dog" is not in the model, so the unknown word is tried as the scored word and in both
    // context places. Six words give 6 scores without context, 36 with one word before and 216
    // with two.
    const std::vector<std::string> words = {"<s>", "</s>", "the", "cat", "sat", "dog"};
    bool tighter = false;
    for (const auto& w : words) {
        const WordIndex word = lm.lookup(w);
        // A bound as large as scoreBound() for every word would pass all the comparisons below and
        // still be useless for skipping, so at least one word must have a lower one.
        tighter = tighter || lm.wordBound(word) < lm.scoreBound();
        EXPECT_LE(lm.score(word), lm.wordBound(word)) << w;
        for (const auto& previous : words) {
            // score takes the word first and then its context from the nearest word backwards, the
            // reverse of the reading order used by bigramScore and trigramScore.
            EXPECT_LE(lm.score(word, lm.lookup(previous)), lm.wordBound(word)) << previous << " " << w;
            for (const auto& before : words)
                EXPECT_LE(lm.score(word, lm.lookup(previous), lm.lookup(before)), lm.wordBound(word))
                    << before << " " << previous << " " << w;
        }
    }
    EXPECT_TRUE(tighter) << "every word bounded only by the largest score of all";
}

TEST_F(TinyModel, LowerCasesOnlyAsciiLetters) {
    // Exact equality holds because both calls must reach the same entry; the next check makes sure
    // that this is the listed trigram and not two equal failures.
    EXPECT_EQ(lm.trigramScore("THE", "Cat", "SAT"), lm.trigramScore("the", "cat", "sat"));
    EXPECT_FLOAT_EQ(lm.trigramScore("THE", "Cat", "SAT"), ln(-0.05f));
    // The X is lowered but the byte before it is kept. The score -1.1 differs from the -2.0 of an
    // unknown word, which shows that the word was found.
    EXPECT_FLOAT_EQ(lm.unigramScore("\xC4X"), ln(-1.1f));
    // 0xC4 is a capital only in 8-bit code pages; it must not become 0xE4.
    EXPECT_FLOAT_EQ(lm.unigramScore("\xE4x"), ln(-2.0f));
}

// The floor applies to the natural logarithm, not to the number in the file: -43.4 becomes about
// -99.93 and is kept, -43.5 becomes about -100.16 and is cut to -100.
TEST_F(TinyModel, ScoresBelowMinusHundredAreCut) {
    testing::TestFolder other;
    LanguageModelSRI floored;
    floored.loadModel(other.write("EN.lm",
                                  "\\data\\\nngram 1=2\n\\1-grams:\n-99\t<s>\n-43.4\tfar\n-43.5\tfarther\n\\end\\\n"));
    EXPECT_EQ(floored.unigramScore("<s>"), -100.0f);
    EXPECT_FLOAT_EQ(floored.unigramScore("far"), ln(-43.4f));
    EXPECT_EQ(floored.unigramScore("farther"), -100.0f);
}

// Without an <unk> entry there is nothing to fall back on, so the floor value stands in for the
// missing probability. An unknown word in the context costs nothing, as the last check shows.
TEST(LanguageModel, WordWithoutProbabilityScoresMinusHundred) {
    testing::TestFolder folder;
    LanguageModelSRI lm;
    lm.loadModel(folder.write("EN.lm", "\\data\\\nngram 1=1\n\\1-grams:\n-0.5\tdog\n\\end\\\n"));
    EXPECT_EQ(lm.unigramScore("cat"), -100.0f);    // no <unk> in the model
    EXPECT_EQ(lm.unigramScore("</s>"), -100.0f);   // known to every vocabulary, not in the file
    EXPECT_EQ(lm.bigramScore("dog", "cat"), -100.0f);
    EXPECT_FLOAT_EQ(lm.bigramScore("cat", "dog"), ln(-0.5f));
}

// In each pair the later value is the lower one, so keeping the first or the larger of the two
// would fail as well.
TEST(LanguageModel, LaterDuplicateNGramWins) {
    testing::TestFolder folder;
    LanguageModelSRI lm;
    lm.loadModel(folder.write("EN.lm",
                              "\\data\\\n\\1-grams:\n-1\ta\n-2\tb\n-3\ta\n\\2-grams:\n-0.1\ta b\n-0.2\ta b\n"
                              "\\3-grams:\n-0.3\ta b a\n-0.4\ta b a\n\\end\\\n"));
    EXPECT_FLOAT_EQ(lm.unigramScore("a"), ln(-3.0f));
    EXPECT_FLOAT_EQ(lm.bigramScore("a", "b"), ln(-0.2f));
    EXPECT_FLOAT_EQ(lm.trigramScore("a", "b", "a"), ln(-0.4f));
}

// The context "b a" is not listed as a bigram, yet the trigram under it must be reachable. Storing
// it must not invent a probability for "a b" either, which still backs off to the unigram -2.
TEST(LanguageModel, TrigramWithUnlistedContextIsFound) {
    testing::TestFolder folder;
    LanguageModelSRI lm;
    lm.loadModel(folder.write("EN.lm", "\\data\\\n\\1-grams:\n-1\ta\n-2\tb\n\\3-grams:\n-0.3\tb a b\n\\end\\\n"));
    EXPECT_FLOAT_EQ(lm.trigramScore("b", "a", "b"), ln(-0.3f));
    EXPECT_FLOAT_EQ(lm.bigramScore("a", "b"), ln(-2.0f));
}

// Were the four-gram read as a trigram, the score would come from -0.01 instead of -0.3. The
// weight -0.7 on the trigram is accepted and has no effect on its own score.
TEST(LanguageModel, SkipsOrdersAboveThree) {
    testing::TestFolder folder;
    LanguageModelSRI lm;
    lm.loadModel(folder.write("EN.lm", "\\data\\\n\\1-grams:\n-1\ta\t-0.5\n\\2-grams:\n-0.2\ta a\t-0.1\n"
                                       "\\3-grams:\n-0.3\ta a a\t-0.7\n\\4-grams:\n-0.01\ta a a a\n\\end\\\n"));
    EXPECT_FLOAT_EQ(lm.trigramScore("a", "a", "a"), ln(-0.3f));
}

// Each text is cut or spoiled after the unigram "a": the load fails, names the
// file, and keeps nothing, not even what came before the fault.
TEST(LanguageModel, MalformedFileIsRefusedAndNamed) {
    const std::string head = "\\data\\\nngram 1=2\n\\1-grams:\n-0.5\ta\n";
    // The s suffix keeps the length of each literal, so the last text is not cut at its zero byte.
    const std::string tails[] = {
        ""s,                                  // cut off
        "-0.6\n-0.7\tb\n\\end\\\n"s,          // n-gram without its word
        "-0.6\tb c d\n\\end\\\n"s,            // too many fields
        "x.y\tb\n\\end\\\n"s,                 // not a number
        "nan\tb\n\\end\\\n"s,                 // not a log probability
        "inf\tb\n\\end\\\n"s,                 // nor is this
        "-0.6\tb\t3e38\n\\end\\\n"s,          // a weight that would overflow
        "\\7-grams\n-0.7\tb\n\\end\\\n"s,     // broken header
        "\\2-grams:\n-0.2\ta\n\\end\\\n"s,    // bigram with one word
        "\x01\x02\xff\xfe\x00\x10garbage"s,    // binary rubbish
    };
    // Each text is loaded twice. With a string to fill, the message goes there and standard error
    // stays silent; without one, the same message and a line feed go to standard error.
    for (const auto& tail : tails) {
        testing::TestFolder folder;
        LanguageModelSRI lm;
        const std::string path = folder.write("EN.lm", head + tail);
        std::string problem;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(lm.loadModel(path, &problem)) << tail;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << tail;
        // rfind with position 0 can match only at the start, so the message must begin with the
        // path.
        EXPECT_EQ(problem.rfind(path + ": ", 0), 0u) << problem;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(lm.loadModel(path)) << tail;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), problem + "\n") << tail;
        EXPECT_EQ(lm.unigramScore("a"), -100.0f) << tail;
        EXPECT_EQ(lm.unigramScore("b"), -100.0f) << tail;
    }
}

TEST(LanguageModel, FileWithoutDataSectionGivesAnEmptyModel) {
    testing::TestFolder folder;
    LanguageModelSRI lm;
    lm.loadModel(folder.write("EN.lm", "-0.5\ta\n"));
    EXPECT_EQ(lm.unigramScore("a"), -100.0f);
}

// A byte changed inside a word leaves well-formed text; only the checksum file tells.
TEST(LanguageModel, TextThatNoLongerMatchesItsChecksumFileIsRefused) {
    testing::TestFolder folder;
    const std::string path = folder.write("EN.lm", "\\data\\\n\\1-grams:\n-0.5\tdog\n\\end\\\n");
    ASSERT_TRUE(lexicon::writeChecksumFile(path));
    LanguageModelSRI lm;
    ASSERT_TRUE(lm.loadModel(path));
    // "dig" has the length of "dog", so neither the size nor the syntax gives the change away.
    folder.write("EN.lm", "\\data\\\n\\1-grams:\n-0.5\tdig\n\\end\\\n");
    std::string problem;
    EXPECT_FALSE(lm.loadModel(path, &problem));
    EXPECT_NE(problem.find(path + ": its content does not match " + path + ".sum"), std::string::npos) << problem;
    EXPECT_EQ(lm.unigramScore("dig"), -100.0f);
    // The word of the first, good load is gone too: a refused load does not leave the earlier
    // model in use.
    EXPECT_EQ(lm.unigramScore("dog"), -100.0f);
}

// A missing file ends the process, unlike a malformed one, which makes loadModel return false. The
// load therefore runs in a child process, and the anchored pattern must match all that it writes
// to standard error.
TEST(LanguageModel, MissingFileEndsTheProcessWithTheSystemError) {
    testing::TestFolder folder;
    testing::WorkingFolder inside(folder.path());
    LanguageModelSRI lm;
    EXPECT_EXIT(lm.loadModel("data/EN.lm"), ::testing::ExitedWithCode(1),
                "^data/EN.lm: No such file or directory\n$");
}

}  // namespace
}  // namespace qelto
