#include <gtest/gtest.h>

#include <set>

#include "app/browser/core/hovered_word.h"

namespace browser {
namespace {

struct ParseCase {
    std::u16string_view argument;
    std::u16string_view text;
    std::size_t position;
    std::u16string_view character;
};

TEST(HoveredWordTest, LookupArgumentsGiveTheTextAndTheHoveredPosition) {
    const ParseCase cases[] = {
        {u"我们__中__华人民共和国", u"我们中华人民共和国", 2, u"中"},
        {u"__中__华人", u"中华人", 0, u"中"},  // the first character of a page
        {u"中华__国__", u"中华国", 2, u"国"},
        {u"a__b__c__d", u"abcd", 1, u"b"},
        // Only ten characters on each side can take part.
        {u"0123456789abc__中__0123456789xyz", u"3456789abc中0123456789", 10, u"中"},
        // Without a separator no character is named.
        {u"中华人民", u"", 0, u""},
        {u"", u"", 0, u""},
    };
    for (const ParseCase& c : cases) {
        HoveredText hovered = ParseLookupArgument(c.argument);
        EXPECT_EQ(hovered.text, c.text);
        EXPECT_EQ(hovered.position, c.position);
        EXPECT_EQ(hovered.Character(), c.character);
    }
}

std::optional<WordSpan> Longest(std::u16string_view argument, const std::set<std::u16string>& words) {
    return LongestWordAround(ParseLookupArgument(argument),
                             [&words](std::u16string_view piece) { return words.contains(std::u16string(piece)); });
}

const std::set<std::u16string> kWords{u"中", u"中华", u"中华人民共和国", u"人民", u"共和国", u"国", u"和"};

TEST(HoveredWordTest, TheLongestWordHoldingTheCharacterWins) {
    // 中华人民共和国成立了: whichever of its characters is hovered, the full name is shown.
    const std::u16string_view name = u"中华人民共和国成立了";
    for (std::size_t p = 0; p < 7; ++p) {
        std::u16string argument = std::u16string(name.substr(0, p)) + u"__" + name[p] + u"__" +
                                  std::u16string(name.substr(p + 1));
        EXPECT_EQ(Longest(argument, kWords), (WordSpan{0, 7})) << p;
    }
    EXPECT_EQ(Longest(u"中华人民共和国__成__立了", kWords), std::nullopt);
}

TEST(HoveredWordTest, OfEquallyLongWordsTheFirstStartWins) {
    EXPECT_EQ(Longest(u"人__民__共", {u"人民", u"民共"}), (WordSpan{0, 2}));
    EXPECT_EQ(Longest(u"我__和__国", {u"和", u"和国"}), (WordSpan{1, 2}));
}

TEST(HoveredWordTest, AWordOfTwelveCharactersIsNeverFoundWhole) {
    const std::u16string twelve = u"甲乙丙丁戊己庚辛壬癸子丑";
    const std::set<std::u16string> words{twelve, twelve.substr(0, 11), twelve.substr(1, 9)};
    // Hovering the first character: the eleven-character prefix.
    EXPECT_EQ(Longest(u"__甲__乙丙丁戊己庚辛壬癸子丑", words), (WordSpan{0, 11}));
    // Hovering the last one: the prefix does not hold it, the infix neither; nothing.
    EXPECT_EQ(Longest(u"甲乙丙丁戊己庚辛壬癸子__丑__", words), std::nullopt);
}

TEST(HoveredWordTest, CandidatesStayWithinReach) {
    std::vector<std::u16string> asked;
    LongestWordAround(ParseLookupArgument(u"0123456789abc__中__0123456789xyz"), [&asked](std::u16string_view piece) {
        asked.emplace_back(piece);
        return false;
    });
    EXPECT_EQ(asked.size(), 66u);  // 1 + 2 + ... + 11
    for (const std::u16string& piece : asked) {
        EXPECT_LE(piece.size(), kLongestWord);
        EXPECT_NE(piece.find(u'中'), std::u16string::npos);
    }
}

}  // namespace
}  // namespace browser
