/*
 * Checks ConvertTraditional against the fixture's character maps, with the engines left unloaded.
 * Each test converts a short text and compares the simplified text with the display text, whose
 * red spans are indexes into the display and not into the input. Inserted brackets, line breaks
 * and surrogate pairs all shift those indexes, so several tests fix them by number.
 */
#include <gtest/gtest.h>

#include "app/study/traditional.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

class TraditionalTest : public StudyFixture {
protected:
    TraditionalTest() { LoadWithoutEngines(); }
    TraditionalConversion Convert(std::u16string_view text) { return ConvertTraditional(lexicon.maps, text); }
};

TEST_F(TraditionalTest, ReplacedCharacterShowsItsSimplifiedFormInRed) {
    TraditionalConversion out = Convert(u"我們好");
    EXPECT_EQ(out.simplified, u"我们好");
    EXPECT_EQ(out.display, u"我們(们)好");
    ASSERT_EQ(out.redSpans.size(), 1u);
    EXPECT_EQ(out.display.substr(out.redSpans[0].start, out.redSpans[0].length), u"(们)");
}

// CR LF takes one place in the display: 們 is 0, its bracket 1, the break 4, 學 5, its bracket 6,
// the second 們 9 and its bracket 10.
TEST_F(TraditionalTest, PositionsCountEveryEarlierReplacementAndLineBreak) {
    TraditionalConversion out = Convert(u"們\r\n學們");
    EXPECT_EQ(out.simplified, u"们\n学们");
    EXPECT_EQ(out.display, u"們(们)\n學(学)們(们)");
    ASSERT_EQ(out.redSpans.size(), 3u);
    EXPECT_EQ(out.redSpans[0].start, 1u);
    EXPECT_EQ(out.redSpans[1].start, 6u);
    EXPECT_EQ(out.redSpans[2].start, 10u);
}

TEST_F(TraditionalTest, TextWithoutReplacementsShowsTheNotice) {
    TraditionalConversion out = Convert(u"你好 abc");
    EXPECT_EQ(out.simplified, u"你好 abc");
    EXPECT_EQ(out.display, kNoTraditionalFound);
    EXPECT_TRUE(out.redSpans.empty());
}

TEST_F(TraditionalTest, TraditionalCharacterWithoutSimplifiedFormStaysInBothTexts) {
    TraditionalConversion out = Convert(u"好嗎們");
    EXPECT_EQ(out.simplified, u"好嗎们");
    EXPECT_EQ(out.display, u"好嗎們(们)");
    ASSERT_EQ(out.redSpans.size(), 1u);
    EXPECT_EQ(out.redSpans[0].start, 3u);
}

// The emoji is two UTF-16 units, so the display runs 好 0, emoji 1 and 2, control character 3, 們 4,
// bracket 5.
TEST_F(TraditionalTest, CharacterWithoutCodeIsKeptAndControlCharactersAreDisplayedOnly) {
    TraditionalConversion out = Convert(u"好😀\x01們\t你");
    EXPECT_EQ(out.simplified, u"好😀们\t你");
    EXPECT_EQ(out.display, u"好😀\x01們(们)\t你");
    ASSERT_EQ(out.redSpans.size(), 1u);
    EXPECT_EQ(out.redSpans[0].start, 5u);
}

TEST_F(TraditionalTest, EveryKindOfLineBreakBecomesOne) {
    EXPECT_EQ(Convert(u"好\r\n好\r好\n好").simplified, u"好\n好\n好\n好");
}

}  // namespace
}  // namespace study::testing
