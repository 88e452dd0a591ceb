/*
 * Checks the two steps that work on text alone, without a lexicon. NormaliseStudyText tidies
 * spaces, line breaks and punctuation, turning ASCII marks into the full-width ones. CutClauses
 * cuts at full-width marks and line breaks, and flags where sentences and paragraphs begin and
 * end.
 */
#include <gtest/gtest.h>

#include "app/study/study_text.h"

namespace study {
namespace {

struct NormaliseCase {
    std::u16string input;
    std::u16string expected;
};

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTest, GivesTheStudiedText) { EXPECT_EQ(NormaliseStudyText(GetParam().input), GetParam().expected); }

// A dot with digits on both sides stays, even with spaces around it, while other dots become 。: in
// 1.2.3. only the last one changes. Spaces go beside Chinese characters and between digits, but
// one is kept in Hello World and iPhone 8. A question mark between the parts of a name becomes the
// dot ·; at the end, before a space or after 吗 it stays a question mark. Blank lines shrink to one
// break and leading ones vanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseTest,
    ::testing::Values(NormaliseCase{u"3.14", u"3.14"}, NormaliseCase{u"好.你好", u"好。你好"},
                      NormaliseCase{u"1.2.3.", u"1.2.3。"}, NormaliseCase{u"a. 5", u"a。5"},
                      NormaliseCase{u"3 . 14", u"3.14"}, NormaliseCase{u"Hello  World", u"Hello World"},
                      NormaliseCase{u"iPhone 8 发布", u"iPhone 8发布"}, NormaliseCase{u"你 好 a", u"你好a"},
                      NormaliseCase{u"3 14", u"314"},
                      NormaliseCase{u"你\u3000好\t吗", u"你好吗"}, NormaliseCase{u"a,b?c!d:e;f", u"a，b？c！d：e；f"},
                      NormaliseCase{u"\n\n好\n \n\n你", u"好\n你"}, NormaliseCase{u"@#$%", u"@#$%"},
                      NormaliseCase{u"尼尔?布莱克表示", u"尼尔·布莱克表示"}, NormaliseCase{u"你好吗?我很好", u"你好吗？我很好"},
                      NormaliseCase{u"他是谁?", u"他是谁？"}, NormaliseCase{u"布莱克? 他", u"布莱克？他"}));

struct ClauseExpectation {
    std::u16string text;
    bool startsSentence;
    bool startsParagraph;
    bool endsSentence;
};

void ExpectClauses(std::u16string_view text, const std::vector<ClauseExpectation>& expected) {
    std::vector<ClauseText> clauses = CutClauses(text);
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(clauses.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(clauses[k].text, expected[k].text);
        EXPECT_EQ(clauses[k].startsSentence, expected[k].startsSentence);
        EXPECT_EQ(clauses[k].startsParagraph, expected[k].startsParagraph);
        EXPECT_EQ(clauses[k].endsSentence, expected[k].endsSentence);
    }
}

TEST(CutClausesTest, CommaEndsAClauseButNotASentence) {
    // The second clause carries on the sentence, so only its end is flagged. The first has
    // startsParagraph false although it opens the text: that flag is set after a line break.
    ExpectClauses(u"我来了，他走了。", {{u"我来了，", true, false, false}, {u"他走了。", false, false, true}});
}

TEST(CutClausesTest, EveryOtherDelimiterEndsASentence) {
    // The last 好 has no mark after it; the end of the text closes its sentence.
    ExpectClauses(u"好？好！好：好；好",
                  {{u"好？", true, false, true},
                   {u"好！", true, false, true},
                   {u"好：", true, false, true},
                   {u"好；", true, false, true},
                   {u"好", true, false, true}});
}

TEST(CutClausesTest, LineBreakStartsASentenceAndAParagraph) {
    // The break overrides the comma: the first clause ends its sentence here, unlike the same
    // clause in the comma test. The break itself appears in no clause.
    ExpectClauses(u"我来了，\n他走了\n你好",
                  {{u"我来了，", true, false, true}, {u"他走了", true, true, true}, {u"你好", true, true, true}});
}

TEST(CutClausesTest, ClauseCutBeforeALineBreakEndsTheSentence) {
    // The comma clause isn't the last before the break, so it leaves the sentence open and 他
    // closes it.
    ExpectClauses(u"我来了，他\n你好", {{u"我来了，", true, false, false}, {u"他", false, false, true},
                                    {u"你好", true, true, true}});
}

TEST(CutClausesTest, EmptyTextAndLoneDelimiters) {
    // A break with no text before it makes no clause, whereas a lone 。 is one.
    ExpectClauses(u"", {});
    ExpectClauses(u"\n", {});
    ExpectClauses(u"。", {{u"。", true, false, true}});
}

}  // namespace
}  // namespace study
