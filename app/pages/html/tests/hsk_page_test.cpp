/*
 * Runs the HSK page: the section lists, the head with its percentages and totals, and the link
 * verbs. Tests set the learner's known and to-learn sets directly, build HTML or send an address,
 * and compare the text and the recorded document calls. Sections are numbered from 0 to 9, the
 * last one holding the learner's words beyond HSK. Several tests depend on the difference between
 * what a verb changes at once and what waits for a refresh.
 */
#include <gtest/gtest.h>

#include "app/pages/html/hsk_page.h"
#include "app/study/html/page_text.h"
#include "app/study/html/word_popup.h"
#include "learning_fixture.h"

namespace pages::testing {
namespace {

// Ten characters here and eleven below combine into 110 different two-character words, enough to
// pass one break at a hundred.
constexpr std::u16string_view kStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr std::u16string_view kBranches = u"子丑寅卯辰巳午未申酉戌";

class HskPageTest : public LearningFixture {
protected:
    void Verb(std::u16string_view address) { DoHskVerb(context, page, state, Address(address)); }

    // The span of word id in the section list, up to its closing tag.
    static std::u16string SpanOf(std::u16string_view list, std::u16string_view id) {
        // The list writes two spaces before the id and the search matches the second, so the
        // returned text ends with one space, as in "<span style='' ".
        std::size_t end = list.find(u" id='k" + std::u16string(id) + u"'");
        std::size_t start = list.rfind(u"<span", end);
        return std::u16string(list.substr(start, end - start));
    }

    // New for each test, so a test starts at section 0 unless it follows a section link.
    HskPageState state;
};

TEST_F(HskPageTest, BoldRunningNumbersOpenEveryHundredWords) {
    // 110 words in the first section, two in the second part of HSK5.
    std::vector<std::u16string> lines{u"***HSK1"};
    for (char16_t stem : kStems)
        for (char16_t branch : kBranches) lines.push_back({stem, branch});
    // Nine headers in all fill sections 0 to 8 in file order. The repeated HSK5 and HSK6 headers
    // open further sections of the same level, which puts 我们 and 中国人 in section 5.
    for (std::u16string_view header : {u"***HSK2", u"***HSK3", u"***HSK4", u"***HSK5", u"***HSK5"})
        lines.emplace_back(header);
    lines.insert(lines.end(), {u"我们", u"中国人", u"***HSK6", u"***HSK6", u"***HSK6"});
    WriteHskList(lines);

    std::u16string first = HskSectionList(lexicon, 0);
    EXPECT_TRUE(first.starts_with(u"<font style='font-weight: bold'>HSK1</font><br/><font style='font-weight:bold'>1"
                                  u"</font>&nbsp; &nbsp; <span style=''  id='k0-0'"));
    // Ids count from 0 and the printed numbers from 1, so the 101st word is k0-100. The blank line
    // stands between the blocks, not before the first one.
    EXPECT_NE(first.find(u"</span><br/><br/><font style='font-weight:bold'>101</font>&nbsp; &nbsp; <span style=''  "
                         u"id='k0-100'"),
              std::u16string::npos);
    // With 110 words there is no third block.
    EXPECT_EQ(first.find(u">201<"), std::u16string::npos);

    // The second part of HSK5 continues the numbering at 1001. Its two words need a single number
    // and no break.
    std::u16string fifth = HskSectionList(lexicon, 5);
    EXPECT_TRUE(fifth.starts_with(u"<font style='font-weight: bold'>HSK5 (1001-1300)</font><br/>"
                                  u"<font style='font-weight:bold'>1001</font>&nbsp; &nbsp; <span"));
    EXPECT_EQ(fifth.find(u"<br/><br/>"), std::u16string::npos);
    EXPECT_EQ(fifth.find(u">1002<"), std::u16string::npos);
    EXPECT_NE(fifth.find(u"id='k5-1' onclick='lookup(\"5-1\")' onmouseout='closePopup(\"5-1\")' "
                         u"ondblclick='fullSearch(\"中国人\")' role='button' tabindex='0' aria-label='中国人'>中国人</span><span class='dicitionary' id='popup5-1' "
                         u"onmouseout='closePopup2(\"5-1\")'></span>"),
              std::u16string::npos);
}

TEST_F(HskPageTest, AWordInBothSetsIsCountedAndFramedAsKnown) {
    // 来 is in both sets. Two of the five HSK1 words are known, which gives 40.00%.
    Known() = GbkSet({u"我", u"来"});
    ToLearn() = GbkSet({u"来", u"他"});
    std::u16string head = HskHead(lexicon);
    EXPECT_TRUE(head.starts_with(u"<a href=app:hsk?0>HSK1</a>&nbsp;&nbsp; 40.00% known &nbsp;&nbsp;"
                                 u"<a href=app:hsk?1>HSK2</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"));
    // The totals are the sizes of the two sets, so 来 counts in both.
    EXPECT_NE(head.find(u"to-learn</span>  2&nbsp;&nbsp;<span style='border:thin solid #4169E1'>known</span>  2"),
              std::u16string::npos);

    // The frame shows one state per word: blue for known wins over red for to-learn, and a word in
    // neither set gets an empty style.
    std::u16string list = HskSectionList(lexicon, 0);
    EXPECT_EQ(SpanOf(list, u"0-0"), u"<span style=';border:thin solid #4169E1' ");  // 我
    EXPECT_EQ(SpanOf(list, u"0-1"), u"<span style='' ");                            // 你好
    EXPECT_EQ(SpanOf(list, u"0-2"), u"<span style=';border:thin solid #4169E1' ");  // 来, in both
    EXPECT_EQ(SpanOf(list, u"0-4"), u"<span style=';border:thin solid #E3170D' ");  // 他
}

TEST_F(HskPageTest, TheHeadShowsEveryBandAndASectionWithoutWordsAsZero) {
    // 走 is one of two words in HSK2 and 北京 the single word of the first HSK6 section, hence 50.00%
    // and 100.00%. A section without words must give 0.00% and not a division by zero.
    Known() = GbkSet({u"走", u"北京"});
    std::u16string head = HskHead(lexicon);
    // Percentages are padded to six characters, so 0.00 has two spaces before it, 50.00 one and
    // 100.00 none.
    EXPECT_EQ(head,
              u"<a href=app:hsk?0>HSK1</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<a href=app:hsk?1>HSK2</a>&nbsp;&nbsp; 50.00% known &nbsp;&nbsp;"
              u"<a href=app:hsk?2>HSK3</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<a href=app:hsk?3>HSK4</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<br/>HSK5 &nbsp;&nbsp;<a href=app:hsk?4>(1-1000)</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<a href=app:hsk?5>(1000-1300)</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<br/>HSK6 &nbsp;&nbsp;<a href=app:hsk?6>(1-1000)</a>&nbsp;&nbsp;100.00% known &nbsp;&nbsp;"
              u"<a href=app:hsk?7>(1001-2000)</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<a href=app:hsk?8>(2001-2500)</a>&nbsp;&nbsp;  0.00% known &nbsp;&nbsp;"
              u"<br/><a href=app:hsk?9>Beyond HSK</a>"
              u"<br/><br/>Total  <span style='border:thin solid #E3170D'>to-learn</span>  0"
              u"&nbsp;&nbsp;<span style='border:thin solid #4169E1'>known</span>  2"
              u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <a href=app:refresh>Refresh</a>");
}

TEST_F(HskPageTest, TheBeyondHskListFollowsTheSetsAsOfTheLastRefresh) {
    // Builds the list beyond HSK while both sets are still empty; the words added next are unknown
    // to it.
    page.LoadPage(BuildHskPage(lexicon, state, host.fonts));
    ToLearn() = GbkSet({u"天", u"我"});
    Known() = GbkSet({u"学"});
    Verb(u"app:hsk?9");
    // Following the section link does not refill the list, so just the heading appears.
    EXPECT_EQ(page.calls().back(), u"inner HskLevel=<font style='font-weight: bold'>To-learn & known words beyond HSK"
                                   u"</font>");
    Verb(u"app:refresh");
    EXPECT_EQ(page.calls().back(), u"load");
    // The refresh merges both sets, 天 from to-learn and 学 from known, and leaves out 我 because an
    // HSK section already lists it.
    EXPECT_EQ(lexicon.hsk.hskSections[kBeyondHskSection], GbkList({u"天", u"学"}));  // in GBK order
    EXPECT_NE(page.loaded().find(u"ondblclick='fullSearch(\"学\")' role='button' tabindex='0' aria-label='学'>学</span>"), std::u16string::npos);
    EXPECT_NE(page.loaded().find(u"<span style=';border:thin solid #E3170D'  id='k9-"), std::u16string::npos);
    EXPECT_EQ(page.loaded().find(u"fullSearch(\"我\")"), std::u16string::npos);
}

TEST_F(HskPageTest, ReviewChangesTheSetsAndTheFrameAtOnceAndTheHeadOnRefresh) {
    Known() = GbkSet({u"他"});
    page.LoadPage(BuildHskPage(lexicon, state, host.fonts));
    EXPECT_NE(page.loaded().find(u"HSK1</a>&nbsp;&nbsp; 20.00% known"), std::u16string::npos);
    page.calls().clear();

    // Position 0-4 is 他, which starts as known. Mark 1 has to take it out of that set as well as
    // add it to the other.
    Verb(u"app:review?0-4@1");
    // A frame is set twice: first to white, which clears the old colour, then to the colour of the
    // new mark.
    EXPECT_EQ(page.calls(), (Calls{u"border k0-4=thin solid #FFFFFF", u"border k0-4=thin solid #E3170D"}));
    EXPECT_EQ(ToLearn(), GbkSet({u"他"}));
    EXPECT_TRUE(Known().empty());
    Verb(u"app:review?0-4@2");
    Verb(u"app:review?0-2@0");
    // Skips the two calls checked above. For mark 0 both calls are white, because a word in
    // neither set has no coloured frame.
    EXPECT_EQ(std::vector(page.calls().begin() + 2, page.calls().end()),
              (Calls{u"border k0-4=thin solid #FFFFFF", u"border k0-4=thin solid #4169E1",
                     u"border k0-2=thin solid #FFFFFF", u"border k0-2=thin solid #FFFFFF"}));
    EXPECT_EQ(Known(), GbkSet({u"他"}));
    EXPECT_TRUE(ToLearn().empty());

    // Changes the set behind the page's back. With 他 and 我 known, the head recomputed by the
    // refresh shows two of five, 40.00%.
    Known().insert(Gbk(u"我"));
    Verb(u"app:refresh");
    EXPECT_NE(page.loaded().find(u"HSK1</a>&nbsp;&nbsp; 40.00% known"), std::u16string::npos);
}

TEST_F(HskPageTest, ASectionLinkSwapsOnlyTheListAndARefreshKeepsTheSection) {
    Verb(u"app:hsk?1");
    // One call and no load: the head stays as it was.
    EXPECT_EQ(page.calls(), Calls{u"inner HskLevel=" + HskSectionList(lexicon, 1)});
    EXPECT_EQ(state.currentSection, 1u);
    // The rebuilt page takes its section from the state, which the link above set to 1.
    Verb(u"app:refresh");
    EXPECT_NE(page.loaded().find(u"<div id='HskLevel' style='padding: 0px 5px 5px 5px; line-height: 2; text-indent: "
                                 u"24px; font-size:100%'><font style='font-weight: bold'>HSK2</font>"),
              std::u16string::npos);
}

TEST_F(HskPageTest, TheOtherVerbsReachThePopupTheExamplesAndTheVoice) {
    Verb(u"app:lookup?2-0");
    Verb(u"app:fullSearch?中国");
    Verb(u"app:speakword?中国");
    // A lookup fills the popup before placing it. The search and the voice receive the text of the
    // argument, not a position.
    EXPECT_EQ(page.calls(), (Calls{u"inner popup2-0=" + study::WordPopupHtml(lexicon, u"2-0", Gbk(u"中国"), ""),
                                   u"place 2-0", u"examples 中国", u"speak 中国"}));
}

TEST_F(HskPageTest, PositionsOutsideTheSectionsAndOtherArgumentFormsDoNothing) {
    // HSK1 has five words, so 0-5 is one past its end, and 10 is one past the last section.
    // Section 9 exists but is empty here, so 9-0 finds nothing. Verbs are compared with their
    // case, which rules out Refresh.
    for (std::u16string_view address :
         {u"app:lookup?0-5", u"app:lookup?10-0", u"app:lookup?1", u"app:lookup?9-0", u"app:review?0-5@1",
          u"app:review?0-0@3", u"app:review?0-0", u"app:review?10-0@1", u"app:hsk?10", u"app:fullSearch",
          u"app:speakword", u"app:reveal?0-0", u"app:knowThis?0-0", u"app:Refresh"})
        Verb(address);
    EXPECT_EQ(page.calls(), Calls{});
    EXPECT_EQ(state.currentSection, 0u);
    EXPECT_TRUE(Known().empty());
    EXPECT_TRUE(ToLearn().empty());
}

TEST_F(HskPageTest, ThePageCarriesTheHeadTheListAndItsColoursAndFont) {
    // A size unlike the 100% seen in the refresh test shows that the list takes it from the fonts
    // passed in.
    host.fonts.hskChinese = u"150%";
    std::u16string html = BuildHskPage(lexicon, state, host.fonts);
    EXPECT_NE(html.find(u"<div id='HskHead' style='border:1px solid #082E54; background-color:#F5DeB3; margin: 0px "
                        u"10px 10px 10px; padding:5px;' ><a href=app:hsk?0>HSK1</a>"),
              std::u16string::npos);
    EXPECT_NE(html.find(u"font-size:150%'><font style='font-weight: bold'>HSK1</font>"), std::u16string::npos);
    EXPECT_NE(html.find(u".word { font-size: 24px; color: #0000FF; }"), std::u16string::npos);
    EXPECT_NE(html.find(u"display: none;\">"), std::u16string::npos);
}

}  // namespace
}  // namespace pages::testing
