/*
 * Compares the pinyin conversions byte for byte with GBK literals, so spaces, letter case and the
 * placing of each tone mark all count. A table of stored and displayed forms drives TonePinyin
 * through one parameterised test. Plain tests cover the other conversions, one of them by
 * comparison with TonePinyin itself.
 */
#include "lexicon/tone_pinyin.h"

#include <gtest/gtest.h>

namespace lexicon {
namespace {

struct PinyinCase {
    const char* stored;
    const char* display;  // GBK
};

class TonePinyinTest : public ::testing::TestWithParam<PinyinCase> {};

TEST_P(TonePinyinTest, GivesTheDisplayForm) { EXPECT_EQ(TonePinyin(GetParam().stored), GetParam().display); }

// The "u:" cases keep their digit because the colon stands between the vowel and the tone; only
// the "v" spelling reaches the ü marks here. Tone 5 leaves a plain vowel, except that "v" still
// has to become ü.
INSTANTIATE_TEST_SUITE_P(
    Cases, TonePinyinTest,
    ::testing::Values(PinyinCase{" [ni3 hao3] ", " n\xA8\xAB h\xA8\xA3o "},
                      PinyinCase{"[Zhong1 guo2]", "zh\xA8\xADng gu\xA8\xAE"},
                      PinyinCase{"[lu:4]", "lu:4"},
                      PinyinCase{"[nu:3]", "nu:3"},
                      PinyinCase{"[nv3]", "n\xA8\xB7"},
                      PinyinCase{"[lv5]", "l\xA8\xB9"},
                      PinyinCase{"[er2]", "\xA8\xA6r"},
                      PinyinCase{"[r5]", "r"},
                      PinyinCase{"[hai3 dao4]", "h\xA8\xA3i d\xA8\xA4o"},
                      PinyinCase{"[mei2 you3]", "m\xA8\xA6i y\xA8\xAFu"},
                      PinyinCase{"[xian1 sheng5]", "xi\xA8\xA1n sheng"},
                      PinyinCase{"[gui4 liu2]", "gu\xA8\xAC li\xA8\xB2"},
                      PinyinCase{"[wan2 r5]", "w\xA8\xA2n r"},
                      PinyinCase{"[A A zhi4]", "a a zh\xA8\xAC"},
                      PinyinCase{"", ""}));

TEST(LearnerPinyin, LeavesNoToneDigit) {
    EXPECT_EQ(learnerPinyin("[lu:4]"), "l\xA8\xB8");
    EXPECT_EQ(learnerPinyin(" [nu:3 ren2] "), " n\xA8\xB7 r\xA8\xA6n ");
    // Without "u:" in the input the two conversions must agree.
    EXPECT_EQ(learnerPinyin("[ni3]"), TonePinyin("[ni3]"));
}

TEST(ToneMarksInBrackets, MarksOnlyBracketedPinyin) {
    struct Case {
        const char* text;
        const char* marked;  // GBK
    };
    // Three inputs come back unchanged for different reasons: "[sic]" has no digit, "[a1" is never
    // closed, and "2010" contains a 0, which is no tone.
    const Case cases[] = {
        {"CL:\xB4\xCE[ci4]", "CL:\xB4\xCE[c\xA8\xAC]"},
        {"see [xue2 xi2] and [lu:4]", "see [xu\xA8\xA6 x\xA8\xAA] and [l\xA8\xB8]"},
        {"[sic] [a1", "[sic] [a1"},
        {"(in [2010])", "(in [2010])"},
        {"no brackets", "no brackets"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(toneMarksInBrackets(c.text), c.marked) << c.text;
}

TEST(HyphenatePinyin, JoinsSyllables) {
    EXPECT_EQ(hyphenatePinyin(" ni3  hao3\tma5 "), "ni3-hao3-ma5");
    EXPECT_EQ(hyphenatePinyin("zhong1"), "zhong1");
    EXPECT_EQ(hyphenatePinyin(" \t "), "");
}

}  // namespace
}  // namespace lexicon
