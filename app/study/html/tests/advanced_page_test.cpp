/*
 * Compares the markup built for the Advanced page with strings written out in full or in part.
 * Each test fills the fixture's clause list through AddClause, then passes that list, or one
 * clause of it, to the builders of a clause, of the whole page or of the word frames. The position
 * of a clause in the list becomes the number in its d and k ids, so the order of the AddClause
 * calls decides which ids the expected text must hold.
 */
#include <gtest/gtest.h>

#include "app/study/html/advanced_page.h"
#include "page_fixture.h"

namespace study::testing {
namespace {

using AdvancedPageTest = PageFixture;

// The class of a word is its level, 1 for 我 and 6 for 北京, and empty for 是 and the full stop. The
// arrow back follows the second clause because that one ends its sentence; the first clause must
// stop at its closing span.
TEST_F(AdvancedPageTest, ClauseWithLevelsAndTheArrowBack) {
    AddClause({{u"我", "r"}, {u"是", "v"}}, 1, false);
    AddClause({{u"北京", "ns"}, {u"。", "w"}}, 0, true);
    auto word = [](const char16_t* id, const char16_t* level, const char16_t* text) {
        // The page's script gives the words their handlers and pop-up boxes.
        return u"<span class='" + std::u16string(level) + u"' id='k" + id + u"' role='button' tabindex='0' aria-label='" +
               text + u"'>" + text + u"</span>";
    };
    // The third size differs from the other two so that a builder taking the wrong one fails: 120%
    // has to appear on the words and on the arrow.
    StudyFonts fonts{u"100%", u"100%", u"120%"};
    EXPECT_EQ(AdvancedClauseHtml(*clauses[0], fonts),
              u"<span id='d0' onclick='div_adv_click(0)'><font style='font-size:120%'>" + word(u"0-0", u"1", u"我") +
                  word(u"0-1", u"", u"是") + u"</font></span>");
    EXPECT_EQ(AdvancedClauseHtml(*clauses[1], fonts),
              u"<span id='d1' onclick='div_adv_click(1)'><font style='font-size:120%'>" + word(u"1-0", u"6", u"北京") +
                  word(u"1-1", u"", u"。") +
                  u"</font></span><a href='app:gotoBasic?1' style='text-decoration:none'>"
                  u"<font style='font-weight: 900;color: #FF9900;font-size:120%'>←</font></a>");
}

TEST_F(AdvancedPageTest, PageCountsTheRunAndRulesOnlyParagraphs) {
    AddClause({{u"我", "r"}, {u"来", "v"}, {u"，", "w"}}, 1, false);
    AddClause({{u"他", "r"}, {u"走", "v"}, {u"。", "w"}}, 0, true);
    AddClause({{u"你好", "l"}}, 2, true, true);
    // The counts are the total followed by levels 1 to 6, so 9 words with 5, 1 and 2 in levels 1,
    // 2 and 6. The clauses hold only 7 words, which shows that the page prints the counts it is
    // given.
    std::u16string page = BuildAdvancedPage(clauses, {9, 5, 1, 0, 0, 0, 2}, {});
    EXPECT_NE(page.find(u"<div style='padding: 0px 5px 5px 5px; line-height: 1.5; text-indent: 24px;'>"
                        u"<div class='flow'><span id='d0'"),
              std::u16string::npos);
    // The third clause starts a paragraph, so the flow closes and a rule comes before it. The
    // second clause follows the first with nothing between them.
    EXPECT_NE(page.find(u"</a></div><hr/><div class='flow'><span id='d2'"), std::u16string::npos);
    EXPECT_NE(page.find(u"</font></span><span id='d1'"), std::u16string::npos);
    EXPECT_NE(page.find(u"Total words: 9"), std::u16string::npos);
    EXPECT_NE(page.find(u"HSK1: 5</span>"), std::u16string::npos);
    EXPECT_NE(page.find(u"HSK2: 1</span>"), std::u16string::npos);
    EXPECT_NE(page.find(u"HSK6: 2</span>"), std::u16string::npos);
    EXPECT_NE(page.find(u"background: #F5DeB3; margin: 0 10px 10px 10px; padding: 5px; display: block;"),
              std::u16string::npos);
    EXPECT_NE(page.find(u"<div style=\"display: none;"), std::u16string::npos);
    // A placeholder that gets no value stays in the page as it is.
    EXPECT_NE(page.find(u"color: #<-total->"), std::u16string::npos);
    EXPECT_NE(page.find(u"'6': '#A020F0'"), std::u16string::npos);
    EXPECT_NE(page.find(u"old.style.background = schemed('background', '#FFFFFF')"), std::u16string::npos);
}

TEST_F(AdvancedPageTest, FramesFromTheListsKnownWinning) {
    AddClause({{u"我", "r"}, {u"他", "r"}, {u"我", "r"}});
    AddClause({{u"来", "v"}});
    lexicon.learner.lists.toLearnWords = {Gbk(u"我"), Gbk(u"来")};
    lexicon.learner.lists.knownWords = {Gbk(u"我")};
    // 我 is in both lists and gets the known frame, 来 is only to be learnt and gets the other
    // colour, and 他 is in neither but is still listed, with a transparent frame.
    EXPECT_EQ(ListFrames(clauses, lexicon.learner.lists),
              (std::vector<ElementValue>{{u"k0-0", u"thin solid #4169E1"},
                                         {u"k0-1", u"thin solid transparent"},
                                         {u"k0-2", u"thin solid #4169E1"},
                                         {u"k1-0", u"thin solid #E3170D"}}));
    // WordFrames gives only the places where the word occurs, here two of the four, while NoFrames
    // gives an entry for all four words.
    EXPECT_EQ(WordFrames(clauses, Gbk(u"我"), kToLearnFrame),
              (std::vector<ElementValue>{{u"k0-0", u"thin solid #E3170D"}, {u"k0-2", u"thin solid #E3170D"}}));
    std::vector<ElementValue> none = NoFrames(clauses);
    ASSERT_EQ(none.size(), 4u);
    for (const ElementValue& frame : none) EXPECT_EQ(frame.value, u"thin solid transparent");
}

}  // namespace
}  // namespace study::testing
