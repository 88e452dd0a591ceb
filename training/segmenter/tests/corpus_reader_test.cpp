/*
 * Reads annotated corpus text, first as single lines and then as a whole file, with the oddities
 * such files have: doubled carriage returns, blank lines, bracketed compounds and malformed items.
 * A line gives a paragraph with an id and its words, or nothing when it is blank. ReadCorpus
 * passes over the blank lines, so its result holds paragraphs alone.
 */
#include "corpus_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gbk.h"

using segtrain::ParseCorpusLine;

TEST(CorpusLine, ReadsIdWordsAndTags) {
    // The first item supplies the id and is not a word: five items on the line give four words.
    auto p = ParseCorpusLine(Gbk("19980101-01-001-002/m  中共中央/nt  总书记/n  江/nr  泽民/nr  \r\n"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, "19980101-01-001-002");
    EXPECT_EQ(segtrain::ParagraphDay(p->id), 19980101);
    ASSERT_EQ(p->words.size(), 4u);
    EXPECT_EQ(p->words[0].text, Gbk("中共中央"));
    EXPECT_EQ(p->words[0].tag, "nt");
    EXPECT_EQ(p->words[3].text, Gbk("泽民"));
    EXPECT_EQ(p->words[3].tag, "nr");
    // An index of -1 marks a word outside any bracketed compound.
    for (const auto& w : p->words) EXPECT_EQ(w.compoundIndex, -1);
}

TEST(CorpusLine, DoubledCarriageReturnAndBlankLines) {
    auto p = ParseCorpusLine(Gbk("19980102-03-004-005/m  好/a  。/w  \r\r\n"));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->words.size(), 2u);
    EXPECT_EQ(p->words[1].text, Gbk("。"));
    EXPECT_EQ(p->words[1].tag, "w");
    EXPECT_FALSE(ParseCorpusLine("\r\n"));
    EXPECT_FALSE(ParseCorpusLine("  \r\r\n"));
    EXPECT_FALSE(ParseCorpusLine(""));
}

TEST(CorpusLine, BracketedCompoundsKeepTheirWordsAndTag) {
    auto p = ParseCorpusLine(
        Gbk("19980101-01-001-006/m  通过/p  [中央/n  人民/n  广播/vn  电台/n]nt  、/w  [中国/ns  国际/n]nt  的/u"));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->words.size(), 9u);
    EXPECT_EQ(p->words[1].text, Gbk("中央"));
    EXPECT_EQ(p->words[1].tag, "n");
    EXPECT_EQ(p->words[4].text, Gbk("电台"));
    EXPECT_EQ(p->words[4].tag, "n");
    // The tag after the closing bracket goes to each word inside, beside the word's own tag.
    // Indexes number the compounds of a paragraph from 0, so 中央 to 电台 share 0, 、 has -1, and 中国
    // and 国际 share 1.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p->words[k].compoundTag, "nt");
        EXPECT_EQ(p->words[k].compoundIndex, 0);
    }
    EXPECT_EQ(p->words[5].compoundIndex, -1);
    EXPECT_EQ(p->words[6].tag, "ns");
    EXPECT_EQ(p->words[7].compoundIndex, 1);
    EXPECT_EQ(p->words[8].compoundTag, "");
}

// GBK trail bytes include '[' and ']' (0x5B, 0x5D), which must not be taken
// for brackets; the long tag typo of the corpus reads as its last two letters.
TEST(CorpusLine, TrailBytesAndOddTags) {
    std::string word = "\xB0\x5D\xB0\x5B";  // two GBK characters with bracket trail bytes
    auto p = ParseCorpusLine("19980110-01-001-001/m  " + word + "/n  " + Gbk("说") + "/vvn  " +
                             Gbk("好") + "/Vg  x/  /w");
    ASSERT_TRUE(p);
    // Five items follow the id, but "x/" has no tag and "/w" has no word, so both are dropped and
    // three remain.
    ASSERT_EQ(p->words.size(), 3u);
    EXPECT_EQ(p->words[0].text, word);
    EXPECT_EQ(p->words[0].compoundIndex, -1);
    EXPECT_EQ(p->words[1].tag, "vn");
    EXPECT_EQ(p->words[2].tag, "Vg");
}

TEST(CorpusFile, ReadsEveryParagraphAndRejectsAMissingFile) {
    auto path = std::filesystem::temp_directory_path() / "segtrain_corpus_test.txt";
    {
        // The inner block ends the stream's life, so the data is on file before ReadCorpus opens
        // it.
        std::ofstream out(path, std::ios::binary);
        out << Gbk("19980101-01-001-001/m  迈向/v  新/a  世纪/n  \r\n\r\n19980131-02-001-001/m  好/a  \r\r\n");
    }
    auto paragraphs = segtrain::ReadCorpus(path.string());
    // Removed before the assertions, because a failed ASSERT leaves the test at once and would
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(segtrain::ParagraphDay(paragraphs[1].id), 19980131);
    EXPECT_THROW(segtrain::ReadCorpus((path.string() + ".none")), std::runtime_error);
}
