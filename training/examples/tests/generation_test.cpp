// The generator over a few pairs, with the real segmenter library loaded in a
// folder without models: every Chinese character is then a word of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "example_generation.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/corpus/example_search.h"
#include "sirvan_words.h"

namespace examples {
namespace {

#ifdef SIRVAN_LIBRARY

// Gives each test an empty working folder, since the segmenter looks for its models in data/ below
// it and the test writes its own corpus there.
class Generation : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so it needs a writable string and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "examples-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // The working folder belongs to the whole process, so it is put back first, before the
        // temporary folder is removed.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder, previous;
};

TEST_F(Generation, PairsBecomeSearchableSentences) {
    std::istringstream pairs(
        "Hi.\t你好。\tCC-BY 2.0\n"
        "We study.\t我們學習。\tCC-BY 2.0\n"
        "An emoji.\t好\xF0\x9F\x98\x80\tCC-BY 2.0\n"
        "Good.\t好\u200B。\tCC-BY 2.0\n"
        "Sch\u00F6n.\t好。\tCC-BY 2.0\n"
        "no Chinese\n"
        "Tom \u201Cstudies\u201D.\t汤姆 学习 。\tCC-BY 2.0\n");
    SirvanWords sirvan(SIRVAN_LIBRARY);
    lexicon::ExampleCorpusBuilder builder;
    const GenerationCounts counts = addPairs(pairs, [&](const std::string& gbk) { return sirvan.words(gbk); }, builder);
    EXPECT_EQ(counts.lines, 7u);
    EXPECT_EQ(counts.kept, 4u);
    EXPECT_EQ(counts.chineseWithoutGbk, 1u);
    EXPECT_EQ(counts.englishWithoutGbk, 1u);
    EXPECT_EQ(counts.malformed, 1u);
    ASSERT_TRUE(builder.write("data"));

    lexicon::ExampleCorpus corpus;
    ASSERT_TRUE(corpus.open("data"));
    EXPECT_EQ(corpus.sentenceCount(), 4u);
    // Simplified, and cut by the segmenter; the spaces of the source are gone.
    EXPECT_EQ(corpus.sentenceText(1), "\xCE\xD2 \xC3\xC7 \xD1\xA7 \xCF\xB0 \xA1\xA3 ||| We study .");
    EXPECT_EQ(corpus.sentenceText(2), "\xBA\xC3 \xA1\xA3 ||| Good .");
    EXPECT_EQ(corpus.sentenceText(3), "\xCC\xC0 \xC4\xB7 \xD1\xA7 \xCF\xB0 \xA1\xA3 ||| Tom \" studies \" .");
    std::vector<lexicon::ExampleSentence> shown;
    lexicon::findExampleSentences(corpus, shown, "\xD1\xA7", false);  // 学
    // The character stands in sentences 1 and 3.
    ASSERT_EQ(shown.size(), 2u);
}

#else
TEST(Generation, NeedsTheSegmenterLibrary) { GTEST_SKIP() << "built without the segmenter component"; }
#endif

}  // namespace
}  // namespace examples
