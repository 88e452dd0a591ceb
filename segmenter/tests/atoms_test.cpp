// Atom splitting of framed sentences.
#include <gtest/gtest.h>

#include "gbk_literals.h"
#include "model_fixture.h"
#include "seg_graph.h"
#include "sirvan/gbk_class.h"

namespace sirvan::test {
namespace {

using Atoms = std::vector<std::pair<std::string, int>>;  // UTF-8 text, type

// Adds the frame that the splitter expects, so each result begins and ends with a marker atom even
// when the sentence is empty.
Atoms Split(const std::string& gbkSentence) {
    CSegGraph graph;
    graph.SplitAtoms(std::string(kBeginMarker) + gbkSentence + std::string(kEndMarker));
    EXPECT_EQ(graph.atomCount, static_cast<int>(graph.atoms.size()));
    Atoms atoms;
    for (int k = 0; k < graph.atomCount; ++k) atoms.emplace_back(Utf8(graph.atoms[k]), graph.atomTypes[k]);
    return atoms;
}

TEST(SplitAtoms, TableOfSentences) {
    struct Case {
        std::string sentence;
        Atoms atoms;  // between the markers
    };
    // ASCII letters, digits and inner spaces run together as type 5, while full-width letters and
    // digits form runs of types 8 and 9. A dot is type 9 between digits, as in 12.5, but type 6
    // before a letter, as in 3.x. Chinese characters, circled numbers and kana give one atom each.
    const std::vector<Case> cases = {
        {"12.5", {{"12", 5}, {".", 9}, {"5", 5}}},
        {"abc def", {{"abc def", 5}}},
        {"３月", {{"３", 9}, {"月", 7}}},
        {"ＡＢＣ１２", {{"ＡＢＣ", 8}, {"１２", 9}}},
        {".５６", {{".５６", 9}}},
        {"3.x", {{"3", 5}, {".", 6}, {"x", 5}}},
        {"+1", {{"+", 6}, {"1", 5}}},
        {"a,b", {{"a", 5}, {",", 6}, {"b", 5}}},
        {"中国，", {{"中", 7}, {"国", 7}, {"，", 6}}},
        {"①②", {{"①", 10}, {"②", 10}}},
        {"あい", {{"あ", 17}, {"い", 17}}},
        {"x中", {{"x", 5}, {"中", 7}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        Atoms expected = {{"始##始", 1}};
        expected.insert(expected.end(), c.atoms.begin(), c.atoms.end());
        expected.push_back({"末##末", 4});
        EXPECT_EQ(Split(Gbk(c.sentence)), expected);
    }
}

TEST(SplitAtoms, LongRunsContinueInFurtherAtoms) {
    // An atom holds at most 99 bytes here, so 250 letters give 99 + 99 + 52, and the two markers
    // make five atoms.
    const Atoms ascii = Split(std::string(250, 'a'));
    ASSERT_EQ(ascii.size(), 5u);
    EXPECT_EQ(ascii[1], Atoms::value_type(std::string(99, 'a'), 5));
    EXPECT_EQ(ascii[2], Atoms::value_type(std::string(99, 'a'), 5));
    EXPECT_EQ(ascii[3], Atoms::value_type(std::string(52, 'a'), 5));

    std::string letters;
    for (int k = 0; k < 60; ++k) letters += "Ａ";
    // The 60 letters take 120 bytes. A cut at 99 would split a two-byte character, so the first
    // atom stops at 98 and the other 11 letters fill 22 bytes.
    const Atoms wide = Split(Gbk(letters));
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(Gbk(wide[1].first).size(), 98u);  // 49 whole characters
    EXPECT_EQ(Gbk(wide[2].first).size(), 22u);
    EXPECT_EQ(wide[2].second, 8);
}

TEST(SplitAtoms, CapacityKeepsTheEndMarker) {
    std::string sentence;
    // More characters than the graph has room for: the surplus text is dropped, and the last slot
    // still goes to the end marker.
    for (int k = 0; k < 3000; ++k) sentence += Gbk("中");
    CSegGraph graph;
    graph.SplitAtoms(std::string(kBeginMarker) + sentence + std::string(kEndMarker));
    EXPECT_EQ(graph.atomCount, kMaxAtoms);
    EXPECT_EQ(graph.atoms.back(), kEndMarker);
    EXPECT_EQ(graph.atomTypes.back(), kClassSentenceEnd);
}

TEST(SplitAtoms, DanglingLeadByteDoesNotSwallowTheEndMarker) {
    CSegGraph graph;
    // 0xB0 opens a two-byte character, and the next byte is the first of the end marker. Pairing
    // them would destroy the marker, so the lone byte becomes an atom of its own.
    graph.SplitAtoms(std::string(kBeginMarker) + "x\xB0" + std::string(kEndMarker));
    ASSERT_EQ(graph.atomCount, 4);
    EXPECT_EQ(graph.atoms[2], "\xB0");
    EXPECT_EQ(graph.atoms[3], kEndMarker);
}

// Found by fuzzing: text ending in "末##" made the end marker match early and
// the splitting step past the text. Only the frame holds markers.
TEST(SplitAtoms, MarkerTextInTheSentenceStaysText) {
    // Once framed, the text reads 宁末##末##末, where the marker's bytes already match at the first 末.
    // That 末 and the ## after it must still come out as ordinary atoms.
    EXPECT_EQ(Split(Gbk("宁末##")), (Atoms{{"始##始", 1}, {"宁", 7}, {"末", 7}, {"##", 5}, {"末##末", 4}}));
    // A complete marker inside the sentence is split like other text; only the last one has type
    // 4.
    EXPECT_EQ(Split(Gbk("末##末好")),
              (Atoms{{"始##始", 1}, {"末", 7}, {"##", 5}, {"末", 7}, {"好", 7}, {"末##末", 4}}));
}

TEST(SplitAtoms, MarkersOnly) {
    EXPECT_EQ(Split(""), (Atoms{{"始##始", 1}, {"末##末", 4}}));
}

}  // namespace
}  // namespace sirvan::test
