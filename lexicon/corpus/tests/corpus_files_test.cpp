/*
 * Pins down how a corpus lies on disk, first as exact bytes and then through the reader. Each test
 * sets up its own CorpusFolder, filled from sentence pairs, from raw lists or not at all. Two
 * tests compare file contents byte by byte, and the others open the folder with ExampleCorpus and
 * ask it for counts, tokens, postings and texts.
 */
#include <gtest/gtest.h>

#include "corpus_fixture.h"
#include "lexicon/corpus/example_corpus.h"

namespace lexicon::testing {
namespace {

std::string bytes(std::initializer_list<unsigned> values) {
    std::string out;
    for (unsigned v : values) out += static_cast<char>(v);
    return out;
}

// Two pairs written by the generator's writer, checked byte by byte.
TEST(CorpusFiles, BuilderWritesTheFileLayoutByteForByte) {
    CorpusFolder folder;
    folder.writePairs({"A ||| b", "A c ||| b"});
    const CorpusPaths files = folder.files();
    // Ids in order of first use: A 0, ||| 1, b 2, c 3; highest id first.
    EXPECT_EQ(readBytes(files.vocabulary), "3 c\n2 b\n1 |||\n0 A\n");
    // Each record is a 32-bit length followed by that many 32-bit ids, low byte first. The first
    // sentence has 3 ids and so takes 4 + 3 * 4 = 16 bytes.
    EXPECT_EQ(readBytes(files.sentences), bytes({3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,  //
                                                  4, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    // The count is 32 bits wide but the offsets are 64: 0 for the first record, 16 for the second.
    EXPECT_EQ(readBytes(files.sentenceIndex), bytes({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0}));
    // A, ||| and b are in both sentences, c only in the second.
    EXPECT_EQ(readBytes(files.postings), bytes({2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                                2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    // A list of two postings takes 12 bytes, which puts the four lists at 0, 12, 24 and 36.
    EXPECT_EQ(readBytes(files.postingIndex), bytes({4, 0, 0, 0,                //
                                                    0, 0, 0, 0, 0, 0, 0, 0,    //
                                                    12, 0, 0, 0, 0, 0, 0, 0,   //
                                                    24, 0, 0, 0, 0, 0, 0, 0,   //
                                                    36, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CorpusFiles, TokenWithoutSentencesGetsTheInvalidOffset) {
    CorpusFolder folder;
    // Token 2 has an empty list. Its offset must be all ones, since 0 is already the valid offset
    // of token 0.
    folder.writeRaw({"A", "|||", "unused"}, {{0, 1}}, {{0}, {0}, {}});
    EXPECT_EQ(readBytes(folder.files().postingIndex),
              bytes({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0,  //
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(CorpusFiles, ReaderReturnsWhatTheWriterWrote) {
    CorpusFolder folder;
    folder.writePairs({"我们 学习 。 ||| We study .", "我们 走 ||| We go"});
    ExampleCorpus corpus;
    ASSERT_TRUE(corpus.open(folder.path()));
    EXPECT_EQ(corpus.sentenceCount(), 2u);
    auto we = corpus.tokenId(gbk("我们"));
    ASSERT_TRUE(we);
    EXPECT_EQ(corpus.postings(*we, 700), (std::vector<std::uint32_t>{0, 1}));
    // The second argument caps how many postings come back, counted from the front.
    EXPECT_EQ(corpus.postings(*we, 1), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(corpus.sentenceText(1), gbk("我们 走 ||| We go"));
    EXPECT_FALSE(corpus.sentenceText(2));
    EXPECT_FALSE(corpus.tokenId(gbk("他们")));
}

TEST(CorpusFiles, MissingFilesAreReportedAndFindNothing) {
    CorpusFolder folder;
    // Has to exist before open() runs in order to catch its message.
    CapturedDiagnostics diagnostics;
    ExampleCorpus corpus;
    EXPECT_FALSE(corpus.open(folder.path()));
    EXPECT_NE(diagnostics.text().find("ERROR: could not open file " + folder.files().sentences + " with mode rb"),
              std::string::npos);
    EXPECT_EQ(corpus.sentenceCount(), 0u);
    EXPECT_TRUE(corpus.postings(0, 700).empty());
}

}  // namespace
}  // namespace lexicon::testing
