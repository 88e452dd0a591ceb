// The .dct writer and CDictionary reader agree, lookups follow the row and
// order rules, and damaged files never lead to reads outside what was loaded.
#include <gtest/gtest.h>

#include "dictionary.h"
#include "model_file.h"
#include "model_fixture.h"

namespace sirvan::test {
namespace {

// Each test gets its own small dictionary, written and loaded afresh. The tags of 中 are given out
// of order on purpose, so the tests also see the writer's sorting.
class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteDictionary(folder.File("core.dct"),
                                    Words({{"的", "uj", 500},
                                           {"的确", "d", 40},
                                           {"的士", "n", 12},
                                           {"中", "f", 30},
                                           {"中", "v", 10},
                                           {"中", "a", 20},
                                           {"中国", "ns", 90},
                                           {"中国人", "n", 9},
                                           {"，", "w", 700},
                                           {",", "w", 70},
                                           {"啊", "y", 5},
                                           {"齄", "n", 1}})));
        dictionary.Load(folder.File("core.dct"));
    }

    TempFolder folder;
    CDictionary dictionary;
};

TEST_F(DictionaryTest, RowsFollowTheGb2312Cells) {
    EXPECT_EQ(RowOf(Gbk("啊"))->row, 0);
    // The row counts 94 cells for each lead byte from 0xB0 and trail bytes from 0xA1. 齄 is F7 FE,
    // so its row is 71 * 94 + 93 = 6767, the last one.
    EXPECT_EQ(RowOf(Gbk("齄"))->row, 6767);
    EXPECT_EQ(RowOf(Gbk("，"))->row, kDelimiterRow);
    EXPECT_EQ(dictionary.Row(0).count, 1);
    EXPECT_EQ(dictionary.Row(6767).count, 1);
    // Both commas share the one row for delimiters, and the ASCII comma has the lower byte and so
    // comes first.
    ASSERT_EQ(dictionary.Row(kDelimiterRow).count, 2);
    EXPECT_EQ(dictionary.Text(dictionary.Row(kDelimiterRow).entries[0]), ",");
}

TEST_F(DictionaryTest, AllEntriesListsTagsInAscendingOrder) {
    const EntryList list = dictionary.AllEntries(Gbk("中"));
    // The tags were given as f, v, a and must come back as a, f, v.
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.items[0].tag, PackTag("a"));
    EXPECT_EQ(list.items[0].frequency, 20);
    EXPECT_EQ(list.items[1].tag, PackTag("f"));
    EXPECT_EQ(list.items[2].tag, PackTag("v"));
}

TEST_F(DictionaryTest, LookupsOfWordsWithoutRowFindNothing) {
    // ASCII text, full-width letters and digits, circled numbers, kana, blanks and the empty
    // string have no row. Each lookup must answer with nothing instead of using a row number that
    // does not exist.
    for (const std::string word : {std::string("abc"), std::string("3"), Gbk("ａ"), Gbk("３"), Gbk("①"),
                                   Gbk("あ"), std::string("   "), std::string()}) {
        SCOPED_TRACE(Utf8(word));
        EXPECT_EQ(dictionary.AllEntries(word).count, 0);
        EXPECT_FALSE(dictionary.FirstWithPrefix(word));
        EXPECT_EQ(dictionary.EntryFrequency(word, PackTag("n")), 0);
    }
    // A GBK character outside GB2312 whose trail byte is below 0xA1.
    EXPECT_FALSE(RowOf("\xB0\x40"));
}

TEST_F(DictionaryTest, EntryFrequencyNeedsTheExactTag) {
    struct Case {
        std::string word;
        std::string tag;
        std::int32_t expected;
    };
    // A word that exists under other tags only, such as 中 as n, counts as 0, just like an unknown
    // word.
    const std::vector<Case> cases = {
        {"中", "v", 10}, {"中", "n", 0}, {"中国", "ns", 90}, {"中国", "n", 0}, {"，", "w", 700}, {"的确", "d", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + "/" + c.tag);
        EXPECT_EQ(dictionary.EntryFrequency(Gbk(c.word), PackTag(c.tag)), c.expected);
    }
}

TEST_F(DictionaryTest, SurroundingSpacesAreIgnored) {
    // Spaces are stripped on both sides before the row is worked out; otherwise the leading blank
    // would leave the word without a row.
    EXPECT_EQ(dictionary.AllEntries("  " + Gbk("的") + "  ").count, 1);
    EXPECT_EQ(dictionary.EntryFrequency(" " + Gbk("的"), PackTag("uj")), 500);
}

TEST_F(DictionaryTest, DelimitersAreFiledUnderTheirWholeText) {
    // Other words leave their first character to the row number. Delimiters share a row, so only
    // the full text can tell the two commas apart.
    EXPECT_EQ(dictionary.EntryFrequency(",", PackTag("w")), 70);
    EXPECT_EQ(dictionary.EntryFrequency(Gbk("，"), PackTag("w")), 700);
    // A delimiter that was never entered gives 0, although its row holds others.
    EXPECT_EQ(dictionary.EntryFrequency(".", PackTag("w")), 0);
}

TEST_F(DictionaryTest, FirstWithPrefixFindsTheFirstEntryBeginningWithTheText) {
    struct Case {
        std::string query;
        bool found;
        std::string word;
        std::string tag;
    };
    // A shorter word sorts before its extensions, so 中国 finds itself and not 中国人. In byte order 中华
    // and 中国人民 come after the last entry of their row, so the search must also cope with running
    // off the end of a row.
    const std::vector<Case> cases = {
        {"的", true, "的", "uj"},        // the word itself comes first
        {"中", true, "中", "a"},         // lowest tag of the word
        {"中国", true, "中国", "ns"},
        {"中国人", true, "中国人", "n"},
        {"中国人民", false, "", ""},
        {"的士", true, "的士", "n"},
        {"的x", false, "", ""},          // no entry begins with it, though later ones exist
        {"中华", false, "", ""},
        {"啊", true, "啊", "y"},
        {"，", true, "，", "w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto match = dictionary.FirstWithPrefix(Gbk(c.query));
        ASSERT_EQ(match.has_value(), c.found);
        // A miss leaves no match to look into.
        if (!c.found) continue;
        EXPECT_EQ(Utf8(match->Word()), c.word);
        EXPECT_EQ(match->tag, PackTag(c.tag));
        // Spells asks for the whole word, where the search asked only for its beginning.
        EXPECT_EQ(match->Spells(Gbk(c.query)), c.word == c.query);
    }
}

TEST(DictionaryWriter, MergesRepeatsAndRejectsUnfindableWords) {
    TempFolder folder;
    DictionaryWriteReport report;
    // The two entries for 人 become one of frequency 3 + 4 = 7. The other three are rejected
    // because no lookup could find them: abc and the empty text have no row, and a leading space
    // is stripped from every query.
    ASSERT_TRUE(WriteDictionary(folder.File("d.dct"),
                                Words({{"人", "n", 3}, {"人", "n", 4}, {"abc", "nx", 1}, {" 人", "n", 1}, {"", "n", 1}}),
                                &report));
    EXPECT_EQ(report.entries, 1u);
    EXPECT_EQ(report.rejected.size(), 3u);
    CDictionary dictionary;
    dictionary.Load(folder.File("d.dct"));
    EXPECT_EQ(dictionary.EntryFrequency(Gbk("人"), PackTag("n")), 7);
}

TEST(DictionaryWriter, WritesTheFileLayout) {
    TempFolder folder;
    ASSERT_TRUE(WriteDictionary(folder.File("d.dct"), Words({{"啊呀", "y", 9}})));
    const std::string bytes = ReadWholeFile(folder.File("d.dct")).value();
    // Row 0 holds one record (9, 2, "y", "呀"); the other 6767 rows are empty.
    const std::string head = Ints({1, 9, 2, PackTag("y")}) + Gbk("呀");
    // An empty row still takes its four-byte count. The first character 啊 is nowhere in the file,
    // as row 0 stands for it.
    ASSERT_EQ(bytes.size(), head.size() + 4 * 6767);
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.substr(head.size()), std::string(4 * 6767, '\0'));
}

// Damaged files: whatever is valid before the damage stays, nothing else.
TEST(DictionaryDamage, KeepsWhatPrecedesTheDamage) {
    const std::string ah = Gbk("呀");  // entry text in row 0 (啊)
    // One complete record for 啊呀: frequency 7, text length 2, tag y, then the text without its
    // first character.
    const std::string good = Ints({7, 2, PackTag("y")}) + ah;
    struct Case {
        std::string name;
        std::string bytes;
        int row0Count;                   // entries loaded into row 0 (啊...)
        std::int32_t expectedFrequency;  // of 啊呀/y
        int row1Count;                   // entries loaded into row 1 (阿...)
        std::string problem;             // the first one, as Load reports it
    };
    // A full file has 6768 rows, here one record in row 0 and a zero count for each of the others.
    const std::string whole = Ints({1}) + good + std::string(4 * 6767, '\0');
    // Most damage ends the loading, but records read before it stay: with a negative length the
    // first record is kept, and the well-formed row behind it is not read. A negative count only
    // empties its own row, so row 1 still loads. A negative frequency keeps the record with
    // frequency 0. A row out of order keeps both records, but lookups in it find nothing. A huge
    // count is followed only as far as the bytes reach.
    const std::vector<Case> cases = {
        {"empty file", "", 0, 0, 0, "ends in row 0 (file of 0 bytes)"},
        {"three bytes", std::string("\x01\x00\x00", 3), 0, 0, 0, "ends in row 0 (file of 3 bytes)"},
        {"count only", Ints({1}), 0, 0, 0, "ends inside a record in row 0"},
        {"record cut in its head", Ints({2}) + good + Ints({7, 2}), 1, 7, 0, "ends inside a record in row 0"},
        {"record cut in its text", Ints({2}) + good + Ints({7, 2, 1}) + ah.substr(0, 1), 1, 7, 0,
         "text runs past the end in row 0"},
        {"length past the end", Ints({1, 7, 1000000, 1}) + ah, 0, 0, 0, "text runs past the end in row 0"},
        {"negative length", Ints({2}) + good + Ints({7, -5, 1}) + Ints({1, 1, 0, 1}), 1, 7, 0,
         "negative text length in row 0"},
        {"huge count", Ints({0x7FFFFFFF}) + good, 1, 7, 0, "ends inside a record in row 0"},
        {"negative count", Ints({-3, 1, 4, 0, PackTag("n")}), 0, 0, 1, "negative count in row 0"},
        {"negative frequency", Ints({1, -9, 2, PackTag("y")}) + ah, 1, 0, 0, "negative frequency in row 0"},
        {"rows missing at the end", Ints({1}) + good + Ints({1, 4, 0, PackTag("n")}), 1, 7, 1, "ends in row 2 ("},
        {"bytes after the last row", whole + "x", 1, 7, 0, "1 bytes after the last row"},
        {"row out of order", Ints({2}) + good + Ints({3, 0, PackTag("n")}) + std::string(4 * 6767, '\0'), 2, 0, 0,
         "row 0 is not ordered by text and tag"},
        {"whole file", whole, 1, 7, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.WriteBytes("d.dct", c.bytes);
        CDictionary dictionary;
        // Load returns only the first problem it meets, so each case expects a single report.
        const std::string problem = dictionary.Load(folder.File("d.dct"));
        EXPECT_TRUE(Reports(problem, c.problem)) << problem;
        EXPECT_EQ(dictionary.Row(0).count, c.row0Count);
        EXPECT_EQ(dictionary.EntryFrequency(Gbk("啊呀"), PackTag("y")), c.expectedFrequency);
        EXPECT_EQ(dictionary.Row(1).count, c.row1Count);
        // The count and the span must agree, since a count above the span's size would lead
        // callers past the loaded entries.
        EXPECT_EQ(dictionary.Row(1).entries.size(), static_cast<std::size_t>(c.row1Count));
        // An assertion instead of an expectation, so that a failure stops at the first wrong row
        // and does not report thousands.
        for (int row = 2; row < kDictionaryRows; ++row) ASSERT_EQ(dictionary.Row(row).count, 0);
        // Lookups in every row stay inside what was loaded.
        EXPECT_EQ(dictionary.AllEntries(Gbk("齄")).count, 0);
        EXPECT_FALSE(dictionary.FirstWithPrefix(Gbk("中")));
    }
}

TEST(DictionaryDamage, MissingFileAndReloadLeaveNoEntries) {
    TempFolder folder;
    ASSERT_TRUE(WriteDictionary(folder.File("d.dct"), Words({{"人", "n", 3}})));
    CDictionary dictionary;
    dictionary.Load(folder.File("d.dct"));
    ASSERT_EQ(dictionary.AllEntries(Gbk("人")).count, 1);
    // The same object is loaded a second time. A failed load must drop the entries of the first,
    // or lookups would go on answering from the old file.
    EXPECT_EQ(dictionary.Load(folder.File("missing.dct")), "cannot be read");
    EXPECT_EQ(dictionary.AllEntries(Gbk("人")).count, 0);
}

TEST(DictionaryLimits, AtMostTwentyEntriesReachACaller) {
    std::vector<WordRow> rows;
    // The tags are the numbers 1 to 25, all for one word, which is five more than a caller can
    // get.
    for (int tag = 1; tag <= 25; ++tag) rows.push_back({"人", std::to_string(tag), tag});
    TempFolder folder;
    ASSERT_TRUE(WriteDictionary(folder.File("d.dct"), Words(rows)));
    CDictionary dictionary;
    dictionary.Load(folder.File("d.dct"));
    const EntryList list = dictionary.AllEntries(Gbk("人"));
    // The list stops at 20 entries in tag order, so the lowest tags reach the caller and 21 to 25
    // are left out.
    ASSERT_EQ(list.count, kMaxEntries);
    EXPECT_EQ(list.items[0].tag, 1);
    EXPECT_EQ(list.items[19].tag, 20);
}

}  // namespace
}  // namespace sirvan::test
