// Word graph: one word per atom, dictionary words over runs of atoms, the
// date rule and 月份; the two number tests behind the date rule.
#include <gtest/gtest.h>

#include "dictionary.h"
#include "gbk_literals.h"
#include "model_fixture.h"
#include "number_tests.h"
#include "word_graph.h"

namespace sirvan::test {
namespace {

// The graph must know the atom count when it is built, so it is a pointer filled in after the
// split. The atoms stay beside it, so a test can check their count too.
struct Built {
    CSegGraph atoms;
    std::unique_ptr<WordGraph> graph;
};

std::unique_ptr<Built> Build(const std::string& utf8Sentence, const CDictionary& core) {
    auto built = std::make_unique<Built>();
    // The sentence is put between the begin and end markers before the split. Row 0 is therefore
    // the begin marker, the text starts at row 1, and a sentence of one atom gives three atoms.
    built->atoms.SplitAtoms(std::string(kBeginMarker) + Gbk(utf8Sentence) + std::string(kEndMarker));
    built->graph = std::make_unique<WordGraph>(built->atoms.atomCount);
    BuildWordGraph(built->atoms, core, *built->graph);
    return built;
}

// With an empty dictionary a word's text, tag and value can come only from its atom, so this table
// fixes the defaults that dictionary data replaces in the tests below.
TEST(WordGraph, OneWordPerAtomWithoutDictionary) {
    const CDictionary empty;
    struct Case {
        std::string sentence;  // a single atom
        std::string text;
        std::int32_t tag;
        double value;
    };
    // Numbers and letter runs lose their own text to a placeholder: 123, -1 and ① become 未##数,
    // while 12a mixes digits with a letter and becomes 未##串. A Chinese character keeps its text
    // with tag and value 0.
    const std::vector<Case> cases = {
        {"中", "中", 0, 0},
        {"123", "未##数", -27904, 0},
        {"-1", "未##数", -27904, 0},
        {"12a", "未##串", -28280, 0},
        {"abc def", "未##串", -28280, 0},
        {"ＡＢ", "未##串", -28280, 0},
        {"１２", "未##数", -27904, 0},
        {"①", "未##数", -27904, 0},
        {"，", "，", 30464, 2079997},
        {",", ",", 30464, 2079997},
        {"あ", "あ", 17, 2079997},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const auto built = Build(c.sentence, empty);
        // An assertion, because if the text were split further, row 1 would describe only a part
        // of it and the checks below would mislead.
        ASSERT_EQ(built->atoms.atomCount, 3);
        const GraphWord& word = built->graph->Slot(1, 0);
        EXPECT_EQ(Utf8(word.text), c.text);
        EXPECT_EQ(word.tag, c.tag);
        EXPECT_EQ(word.value, c.value);
        EXPECT_EQ(word.startAtom, 1);
        EXPECT_EQ(word.endAtom, 1);
        // Slot 1 would be a word over two atoms, which only a dictionary can supply.
        EXPECT_TRUE(built->graph->Slot(1, 1).text.empty());
    }
    // An empty sentence still has its two markers, so row 1 is the end marker here.
    const auto markers = Build("", empty);
    EXPECT_EQ(markers->graph->Slot(0, 0).tag, 1);
    EXPECT_EQ(markers->graph->Slot(1, 0).tag, 4);
    EXPECT_EQ(markers->graph->Slot(1, 0).value, 2079997);
}

class DictionaryGraph : public ::testing::Test {
protected:
    void SetUp() override {
        // 中 and ， are listed under two tags each, to show what the graph does with a word that has
        // no single tag. 年底 and 月份 are there for the date rule and the month suffix.
        ASSERT_TRUE(WriteDictionary(folder.File("core.dct"),
                                    Words({{"中", "f", 30}, {"中", "v", 10}, {"中国", "ns", 90}, {"中国人", "n", 9},
                                           {"国", "n", 20}, {"年", "q", 50}, {"年底", "t", 30}, {"底", "f", 5},
                                           {"月", "n", 40}, {"月份", "n", 10}, {"三", "m", 70}, {",", "w", 5},
                                           {"，", "w", 3}, {"，", "x", 4}})));
        core.Load(folder.File("core.dct"));
    }
    TempFolder folder;
    CDictionary core;
};

// Slot k of row r is the word from atom r to atom r + k: 中国人 starts at atom 1 and is in slot 2, so
// it ends at atom 3.
TEST_F(DictionaryGraph, DictionaryWordsCoverRunsOfAtoms) {
    const auto built = Build("中国人", core);
    const WordGraph& graph = *built->graph;
    struct Case {
        int row, slot;
        std::string text;
        std::string tag;  // empty for several tags
        double value;
    };
    // A word of several tags gets tag 0 and the sum of its counts: 中 is 30 + 10 = 40.
    const std::vector<Case> cases = {
        {1, 0, "中", "", 40}, {1, 1, "中国", "ns", 90}, {1, 2, "中国人", "n", 9}, {2, 0, "国", "n", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const GraphWord& word = graph.Slot(c.row, c.slot);
        EXPECT_EQ(Utf8(word.text), c.text);
        EXPECT_EQ(word.tag, c.tag.empty() ? 0 : PackTag(c.tag));
        EXPECT_EQ(word.value, c.value);
        EXPECT_EQ(word.startAtom, c.row);
        EXPECT_EQ(word.endAtom, c.row + c.slot);
    }
    EXPECT_TRUE(graph.Slot(2, 1).text.empty());  // 国人 is no word
    EXPECT_EQ(Utf8(graph.Slot(3, 0).text), "人");
}

// Dictionary data takes the place of the default value 2079997. The ASCII comma has one tag and
// its count 5; the wide one has two, so its tag is 0 and its value 3 + 4 = 7.
TEST_F(DictionaryGraph, DelimitersTakeDictionaryData) {
    const auto ascii = Build(",", core);
    EXPECT_EQ(ascii->graph->Slot(1, 0).tag, PackTag("w"));
    EXPECT_EQ(ascii->graph->Slot(1, 0).value, 5);
    const auto wide = Build("，", core);  // two tags: no single tag
    EXPECT_EQ(wide->graph->Slot(1, 0).tag, 0);
    EXPECT_EQ(wide->graph->Slot(1, 0).value, 7);
}

// A number before 年 keeps 年底 out of the graph, so that 年 can join the number as a date. Chinese
// numerals count as well as digits; the begin marker, 中 and a letter run do not.
TEST_F(DictionaryGraph, NumberBeforeYearKeepsTheDateApart) {
    struct Case {
        std::string sentence;
        int yearAtom;
        bool hasYearEnd;  // 年底 starting at 年
    };
    // 3.5 is split into three atoms, which puts 年 at atom 4 instead of 2.
    const std::vector<Case> cases = {
        {"1999年底", 2, false}, {"１９９９年底", 2, false}, {"3.5年底", 4, false}, {"三年底", 2, false},
        {"年底", 1, true},       {"中年底", 2, true},       {"abc年底", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const auto built = Build(c.sentence, core);
        const WordGraph& graph = *built->graph;
        // The rule leaves out only the longer word: 年 alone keeps its text and tag in every case.
        EXPECT_EQ(Utf8(graph.Slot(c.yearAtom, 0).text), "年");
        EXPECT_EQ(graph.Slot(c.yearAtom, 0).tag, PackTag("q"));
        EXPECT_EQ(graph.Slot(c.yearAtom, 1).text.empty(), !c.hasYearEnd);
    }
}

// 月份 is stored as 月, with the count 40 of 月 and not its own 10, but still spans atoms 2 and 3, so
// 份 is covered. The one-atom 月 in slot 0 keeps its text and loses its data.
TEST_F(DictionaryGraph, MonthSuffixTakesTheDataOfMonth) {
    const auto built = Build("三月份", core);
    const WordGraph& graph = *built->graph;
    EXPECT_EQ(Utf8(graph.Slot(2, 0).text), "月");
    EXPECT_EQ(graph.Slot(2, 0).tag, 0);
    EXPECT_EQ(graph.Slot(2, 0).value, 0);
    const GraphWord& month = graph.Slot(2, 1);
    EXPECT_EQ(Utf8(month.text), "月");
    EXPECT_EQ(month.tag, PackTag("n"));
    EXPECT_EQ(month.value, 40);
    EXPECT_EQ(month.startAtom, 2);
    EXPECT_EQ(month.endAtom, 3);
}

TEST(WordGraphLimits, WordsLongerThanARowAreNotStored) {
    std::string longWord;
    for (int k = 0; k < 22; ++k) longWord += "中";
    TempFolder folder;
    // 中 takes three bytes in UTF-8, so the first 3 * 20 bytes are the first 20 characters.
    ASSERT_TRUE(WriteDictionary(folder.File("core.dct"),
                                Words({{longWord, "n", 1}, {longWord.substr(0, 3 * 20), "n", 2}})));
    CDictionary core;
    core.Load(folder.File("core.dct"));
    const auto built = Build(longWord, core);
    // A row ends at slot 19, and the 22-character word would need slot 21.
    EXPECT_EQ(built->graph->SlotCount(1), 20);
    // The value 2 shows that this is the shorter entry and not the long one, of value 1, cut to
    // fit.
    EXPECT_EQ(built->graph->Slot(1, 19).value, 2);  // the 20-character word fits
    EXPECT_EQ(built->graph->Slot(1, 19).endAtom, 20);
}

TEST(NumberTests, AllNumber) {
    struct Case {
        std::string text;
        bool expected;
    };
    // One sign, one decimal point and a closing % or 万 are accepted, but a second point is not.
    // The wide minus is refused although the ASCII one passes. Empty text counts as a number, so a
    // caller that cares must check for it first.
    const std::vector<Case> cases = {
        {"1999", true},  {"１９９９", true}, {"+12", true},       {"－12", false}, {"-12", true},
        {"3.5", true},   {"12/5", true},     {"30%", true},       {"12万", true},  {"４万", true},
        {"±３．５", true}, {"１２．３４％", true}, {"12a", false}, {"abc", false}, {"3.5.6", false},
        {"", true},      {"万", true},       {"三", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AllNumber(Gbk(c.text)), c.expected);
    }
}

TEST(NumberTests, AllChineseNumeral) {
    struct Case {
        std::string text;
        bool expected;
    };
    // 几 passes alone but not after 三. Digits fail here just as 三 fails AllNumber, so the date rule
    // needs both tests to cover 1999年 and 三年.
    const std::vector<Case> cases = {
        {"三", true},  {"三百", true}, {"第三", true}, {"三分之一", true}, {"几", true},
        {"三几", false}, {"中", false}, {"", true},    {"点", true},       {"1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AllChineseNumeral(Gbk(c.text)), c.expected);
    }
}

}  // namespace
}  // namespace sirvan::test
