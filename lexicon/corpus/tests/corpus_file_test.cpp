/*
 * Checks positioned reads of a corpus file against a copy of the same bytes kept in memory. The
 * fixture writes the file and opens it before each of its tests, and readAt fetches a range that
 * must succeed. The other tests cover ranges outside the file and a file that could not be opened.
 */
#include <gtest/gtest.h>

#include "corpus_fixture.h"
#include "lexicon/corpus/corpus_file.h"

namespace lexicon::testing {
namespace {

// 40 KB where every byte tells its position, so any misplaced copy shows.
class CorpusFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pattern repeats after 251 bytes, a prime, so data shifted by a power of two does not
        // match by chance.
        for (std::size_t i = 0; i < 40'000; ++i) content += static_cast<char>(i * 7 % 251);
        writeBytes(folder / "f.dat", content);
        ASSERT_TRUE(file.open((folder / "f.dat").string()));
    }
    std::string readAt(std::int64_t offset, std::size_t count) {
        std::string out(count, '\0');
        EXPECT_TRUE(file.read(offset, out.data(), count)) << offset << " " << count;
        return out;
    }

    // Declared before file and so destroyed after it.
    TempFolder folder;
    std::string content;
    CorpusFile file;
};

TEST_F(CorpusFileTest, ReadsInsideAcrossAndBeyondTheKeptBlock) {
    EXPECT_EQ(file.size(), 40'000);
    struct Read {
        std::int64_t offset;
        std::size_t count;
    };
    // The order matters, as a read can meet what the previous one left: 120 lies inside the range
    // just read, and 16'380 plus 10 crosses 16'384. An empty read exactly at the end succeeds.
    for (const Read& r : {Read{100, 50}, Read{120, 4}, Read{16'380, 10}, Read{10, 20'000}, Read{39'990, 10},
                          Read{0, 40'000}, Read{5, 0}, Read{40'000, 0}, Read{16'000, 1'000}})
        EXPECT_EQ(readAt(r.offset, r.count), content.substr(r.offset, r.count)) << r.offset << " " << r.count;
}

TEST_F(CorpusFileTest, ReadsPastTheEndAreReportedAndLeaveTheFileUsable) {
    CapturedDiagnostics diagnostics;
    char out[16];
    // One byte too many: 39'995 + 6 is 40'001. An empty read beyond the end is refused too.
    EXPECT_FALSE(file.read(39'995, out, 6));
    EXPECT_FALSE(file.read(-1, out, 1));
    EXPECT_FALSE(file.read(40'001, out, 0));
    EXPECT_NE(diagnostics.text().find("lie outside the file"), std::string::npos);
    EXPECT_EQ(readAt(39'995, 5), content.substr(39'995));
}

TEST(CorpusFile, UnopenedFileReadsNothing) {
    CapturedDiagnostics diagnostics;
    CorpusFile file;
    EXPECT_FALSE(file.open("/nonexistent/corpus.dat"));
    char out[4];
    EXPECT_FALSE(file.read(0, out, 4));
    // The exact comparison also shows that the failed read adds no second message.
    EXPECT_EQ(diagnostics.text(), "ERROR: could not open file /nonexistent/corpus.dat with mode rb\n");
}

}  // namespace
}  // namespace lexicon::testing
