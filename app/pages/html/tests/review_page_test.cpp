/*
 * Drives the review page's builders and verbs and compares the HTML, the page state and the
 * recorded calls with what is expected. Verb turns an address into a DoReviewVerb call on the
 * fixture's context, the recording page and the state kept here; document and host write into one
 * call list, so the order between them can be compared too. A word is addressed as level-index,
 * both counted from 0, into state.reviewLists, so the lists must be filled before a verb names a
 * position. Most tests do that with SevenToLearnWords, which also drops the recorded load.
 */
#include <gtest/gtest.h>

#include "app/pages/html/examples_page.h"
#include "app/pages/html/review_page.h"
#include "app/study/html/word_popup.h"
#include "learning_fixture.h"

namespace pages::testing {
namespace {

class ReviewPageTest : public LearningFixture {
protected:
    // A new fixture object is made for each test, so the corpus is opened once in a test, as
    // WriteCorpus requires. 来 and 我 each stand in two of the three sentences, which the tests
    // below count on.
    ReviewPageTest() {
        WriteCorpus({u"我 来 了 。 ||| I came .", u"他 来 了 。 ||| He came .", u"我 很 好 。 ||| I am fine ."});
    }

    // The text must parse as an app address, because Address dereferences the parsed result.
    void Verb(std::u16string_view address) { DoReviewVerb(context, page, state, Address(address)); }

    // Seven HSK1 words, all of them to-learn, and the page built on HSK1.
    void SevenToLearnWords() {
        // Positions follow the order of this file and not GBK order: 0-2 is 来, 0-3 is 了 and 0-4 is
        // 他. The list has to be written before the page is built, since building sorts the words
        // into levels.
        WriteHskList({u"***HSK1", u"我", u"你好", u"来", u"了", u"他", u"走", u"很"});
        ToLearn() = GbkSet({u"我", u"你好", u"来", u"了", u"他", u"走", u"很"});
        page.LoadPage(BuildReviewPage(lexicon, state, host.fonts));
        // Drops the "load" entry, so that a test sees just the calls its own verbs make. The
        // loaded HTML stays and still answers element reads.
        page.calls().clear();
    }

    ReviewPageState state;
};

// 北京 is listed under HSK5 and again under HSK6 and must land at index 4 alone. 中国 stands in the
// seventh section but belongs at index 5, because the repeated headings open no further levels.
// Words in no section go to index 6.
TEST_F(ReviewPageTest, ToLearnWordsGoUnderTheLevelOfTheFirstSectionListingThem) {
    WriteHskList({u"***HSK1", u"我", u"***HSK2", u"***HSK3", u"***HSK4", u"***HSK5", u"北京", u"***HSK5", u"***HSK6",
                  u"北京", u"中国", u"***HSK6", u"***HSK6"});
    ToLearn() = GbkSet({u"北京", u"中国", u"天", u"学", u"我"});
    // 我 is in both sets and is still listed, so being known doesn't hide a to-learn word. 走 is
    // known but not to-learn, and appears in no list.
    Known() = GbkSet({u"走", u"我"});
    FillReviewLists(lexicon, state);
    EXPECT_EQ(state.reviewLists[0], GbkList({u"我"}));
    EXPECT_EQ(state.reviewLists[4], GbkList({u"北京"}));
    EXPECT_EQ(state.reviewLists[5], GbkList({u"中国"}));
    EXPECT_EQ(state.reviewLists[6], GbkList({u"天", u"学"}));  // in GBK order
    for (std::size_t level : {1, 2, 3}) EXPECT_TRUE(state.reviewLists[level].empty()) << level;
}

TEST_F(ReviewPageTest, TheHeadLinksTheLevelsAndAlwaysChecksChineseFirst) {
    // English first is set on purpose: the expected head still checks the button of direction 0,
    // so the mark doesn't follow the state.
    state.exampleEnglishFirst = 1;
    EXPECT_EQ(ReviewHead(lexicon, state),
              u"List to-learn words in&nbsp;&nbsp;&nbsp;&nbsp;<a href=app:hsk?0>HSK1</a>&nbsp;&nbsp;&nbsp;&nbsp;"
              u"<a href=app:hsk?1>HSK2</a>&nbsp;&nbsp;&nbsp;&nbsp;<a href=app:hsk?2>HSK3</a>&nbsp;&nbsp;&nbsp;&nbsp;"
              u"<a href=app:hsk?3>HSK4</a>&nbsp;&nbsp;&nbsp;&nbsp;<a href=app:hsk?4>HSK5</a>&nbsp;&nbsp;&nbsp;&nbsp;"
              u"<a href=app:hsk?5>HSK6</a>&nbsp;&nbsp;&nbsp;&nbsp;<a href=app:hsk?6>beyond HSK</a>"
              u"<br/>Example Sentences:&nbsp;&nbsp;<input type='radio' name='example_direction' "
              u"onclick='exaDirection(0)' checked=''checked />Chinese-English&nbsp;&nbsp;<input type='radio' "
              u"name='example_direction' onclick='exaDirection(1)' />English-Chinese");
}

TEST_F(ReviewPageTest, EachListedWordHasItsNumberSpeakerRevealButtonAndBox) {
    // No HSK list is written here; the fixture's own list puts 他 in HSK1, hence level 0.
    ToLearn() = GbkSet({u"他"});
    host.fonts.reviewChinese = u"120%";
    FillReviewLists(lexicon, state);
    // The number shown counts from 1 while the ids count from 0, so the first word is "1" with
    // k0-0, popup0-0 and q0-0. The speaker link carries 他 as percent-encoded UTF-8, %E4%BB%96, but
    // the fullSearch script call carries the character itself. The 120% goes to the word; the
    // heading keeps its 150%.
    EXPECT_EQ(ReviewLevelList(lexicon, state, 0, host.fonts),
              u"<div style='font-size:150%;padding:10px;text-indent:24px'>HSK1</div>"
              u"1&nbsp;&nbsp;<span style='font-size:120%'  id='k0-0' onclick='lookup(\"0-0\")' "
              u"onmouseout='closePopup(\"0-0\")' ondblclick='fullSearch(\"他\")' role='button' tabindex='0' aria-label='他'>他</span><span class='dicitionary' "
              u"id='popup0-0' onmouseout='closePopup2(\"0-0\")'></span>&nbsp;&nbsp;<a href='app:speakword?%E4%BB%96'>"
              u"<img src=\"res://Tavelin.exe/#2000\"  style='border-width:0px; width: 16px; height: 16px' alt=\"Speak 他\" /></a>"
              u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<input  type=\"button\"  value=\"reveal\"\t "
              u"onclick=\"reveal('0-0')\"/><div   id=q0-0></div><br/>");
}

// The first reveal makes one call, filling q0-2. The second makes two, emptying q0-2 and then
// filling q0-5. The third names the box already open, so it fills q0-5 again without emptying it
// first: four calls in all.
TEST_F(ReviewPageTest, RevealingAnotherWordEmptiesTheOpenBox) {
    SevenToLearnWords();
    Verb(u"app:reveal?0-2");
    Verb(u"app:reveal?0-5");
    Verb(u"app:reveal?0-5");
    Calls boxes;
    // Keeps the call up to and including its first '='. A call without one gives npos + 1, which
    // wraps to 0, and so becomes an empty string that would fail the comparison.
    for (const std::u16string& call : page.calls()) boxes.push_back(call.substr(0, call.find(u'=') + 1));
    EXPECT_EQ(boxes, (Calls{u"inner q0-2=", u"inner q0-2=", u"inner q0-5=", u"inner q0-5="}));
    // Compared whole, so nothing may follow the '=': the box is really emptied.
    EXPECT_EQ(page.calls()[1], u"inner q0-2=");
    EXPECT_EQ(page.calls()[2], page.calls()[3]);
    EXPECT_EQ(state.lastRevealed, u"0-5");

    // A reload starts with closed boxes, so the remembered position must go back to "none";
    // otherwise the next reveal would spend a call on emptying q0-5.
    page.calls().clear();
    Verb(u"app:refresh");
    EXPECT_EQ(state.lastRevealed, u"none");
    Verb(u"app:reveal?0-0");
    EXPECT_EQ(page.calls().size(), 2u);  // the load, then only the new box
}

TEST_F(ReviewPageTest, TheBoxHoldsTheDefinitionsAndTheQuizSentences) {
    SevenToLearnWords();
    host.fonts.reviewEnglish = u"90%";
    Verb(u"app:reveal?0-2");  // 来
    // A reference into the call list, valid while no further verb runs, as a new call could move
    // the strings.
    const std::u16string& call = page.calls().back();
    EXPECT_TRUE(call.starts_with(u"inner q0-2=<div style='border:3px solid #191970; background-color:#FAEBD7; margin: "
                                 u"0px 10px 10px 10px; padding:5px;' ><font style='background-color:#191970;color:"
                                 u"#FFFFFF'>&nbsp; Definition &nbsp;</font><br/><div style='padding-left: 24px;'>"
                                 u"<span class='pinyin'>"));
    EXPECT_NE(call.find(u"</span>    <span style='font-size:90%'><br/>&nbsp;<font style='font-size: 12px'>①</font>"
                        u"&nbsp;to come</span></div><br/><font style='background-color:#191970;color:#FFFFFF'>"
                        u"&nbsp; Example Sentences &nbsp;</font><br/><div style='text-indent: 24px;'><div>1. "),
              std::u16string::npos);
    // The revealed word is marked red inside its sentence.
    EXPECT_NE(call.find(u"<font color=#FF0000>来</font>&nbsp;"), std::u16string::npos);
    // With Chinese first, the English stands in a div that starts hidden, and the button names the
    // language it will show.
    EXPECT_NE(call.find(u"<input type='button' value='English' onclick='revealEN(0)' /><div id='qe0' "
                        u"style='display:none' />&nbsp;&nbsp;&nbsp;<font style='color:#0000FF;font-size:90%'>"),
              std::u16string::npos);
    // The corpus has two sentences with 来, so the buttons are numbered 0 and 1 and there is no 2.
    EXPECT_NE(call.find(u"revealEN(1)"), std::u16string::npos);
    EXPECT_EQ(call.find(u"revealEN(2)"), std::u16string::npos);
    EXPECT_TRUE(call.ends_with(u"</div><div  style=\"text-align:right\"><input   type=\"button\"  value=\"conceal\"\t "
                               u"onclick=\"conceal('0-2')\"/></div></div>"));
    // Holds when the first "<-" in the box begins this marker, and also when neither text occurs,
    // as both searches then give npos.
    EXPECT_EQ(call.find(u"<-"), call.find(u"<-NormalColor->"));
}

TEST_F(ReviewPageTest, AWordWithoutEntryOrSentencesShowsAnEmptyListAndTheNotice) {
    // 子丑 is in neither the dictionary nor the corpus, so both halves of the box take their empty
    // form: no Definition heading and an empty span, then the notice in place of sentences. The
    // box still ends with its conceal button.
    WriteHskList({u"***HSK1", u"子丑"});
    ToLearn() = GbkSet({u"子丑"});
    page.LoadPage(BuildReviewPage(lexicon, state, host.fonts));
    Verb(u"app:reveal?0-0");
    EXPECT_EQ(page.calls().back(),
              u"inner q0-0=<div style='border:3px solid #191970; background-color:#FAEBD7; margin: 0px 10px 10px 10px; "
              u"padding:5px;' >    <span style='font-size:100%'></span><br/><font style='background-color:#191970;"
              u"color:#FFFFFF'>&nbsp; Example Sentences &nbsp;</font><br/><div style='text-indent: 24px;'>No example "
              u"sentences found</div><div  style=\"text-align:right\"><input   type=\"button\"  value=\"conceal\"\t "
              u"onclick=\"conceal('0-0')\"/></div></div>");
}

TEST_F(ReviewPageTest, EnglishFirstQuizAfterSetDirectionWhileTheRadioStaysChineseFirst) {
    SevenToLearnWords();
    // The direction takes effect at the next reveal, which builds its box from the state.
    Verb(u"app:setDirection?1");
    EXPECT_EQ(state.exampleEnglishFirst, 1);
    Verb(u"app:reveal?0-2");
    const std::u16string& call = page.calls().back();
    std::size_t button = call.find(u"<input type='button' value='Chinese' onclick='revealEN(0)' />");
    // Has to stop the test here, because the next two searches start from this position: the
    // English must stand before the button and the Chinese after it.
    ASSERT_NE(button, std::u16string::npos);
    EXPECT_NE(call.rfind(u"came .</font>", button), std::u16string::npos);
    EXPECT_NE(call.find(u"<font color=#FF0000>来</font>", button), std::u16string::npos);
    EXPECT_EQ(call.find(u"value='English'"), std::u16string::npos);

    // The rebuilt page checks Chinese-English again while the state stays at 1, so the button
    // shown and the direction in use differ after a refresh.
    Verb(u"app:refresh");
    EXPECT_NE(page.loaded().find(u"onclick='exaDirection(0)' checked=''checked />Chinese-English"),
              std::u16string::npos);
    EXPECT_EQ(state.exampleEnglishFirst, 1);
    Verb(u"app:setDirection?0");
    EXPECT_EQ(state.exampleEnglishFirst, 0);
}

TEST_F(ReviewPageTest, ReviewChangesTheSetsButNotThePageOrTheLists) {
    SevenToLearnWords();
    // The number after '@' picks the set: 2 moves the word to known, 1 moves it back to to-learn,
    // and 0 takes it out of to-learn.
    Verb(u"app:review?0-2@2");
    EXPECT_EQ(Known(), GbkSet({u"来"}));
    EXPECT_FALSE(ToLearn().contains(Gbk(u"来")));
    // The list keeps all seven words although 来 has left the to-learn set. Positions on the page
    // already shown therefore stay valid, and 0-2 in the next verb still means 来.
    EXPECT_EQ(state.reviewLists[0].size(), 7u);
    Verb(u"app:review?0-2@1");
    EXPECT_TRUE(Known().empty());
    EXPECT_TRUE(ToLearn().contains(Gbk(u"来")));
    Verb(u"app:review?0-3@0");
    EXPECT_FALSE(ToLearn().contains(Gbk(u"了")));
    EXPECT_EQ(page.calls(), Calls{});
}

TEST_F(ReviewPageTest, ALevelLinkRebuildsThePageOnThatLevel) {
    SevenToLearnWords();
    // Opens a box first, so that the "none" below proves the level change forgets it.
    Verb(u"app:reveal?0-1");
    Verb(u"app:hsk?6");
    EXPECT_EQ(page.calls().back(), u"load");
    EXPECT_EQ(state.currentLevel, 6u);
    EXPECT_EQ(state.lastRevealed, u"none");
    // The level's div closes right after its heading, because all seven words are in HSK1 and none
    // is left for index 6.
    EXPECT_NE(page.loaded().find(u"<div id='HskLevel' style='padding: 0px 5px 5px 5px'><div style='font-size:150%;"
                                 u"padding:10px;text-indent:24px'>Beyond HSK</div></div>"),
              std::u16string::npos);
    EXPECT_NE(page.loaded().find(u"background-color:#F0FFFF;"), std::u16string::npos);
}

TEST_F(ReviewPageTest, TheOtherVerbsReachThePopupTheExamplesAndTheVoice) {
    SevenToLearnWords();
    // A lookup makes two document calls, the popup's HTML and then its placing; the other two
    // verbs go to the host. One expected list covers them all, in order.
    Verb(u"app:lookup?0-4");
    Verb(u"app:fullSearch?他");
    Verb(u"app:speakword?他");
    EXPECT_EQ(page.calls(), (Calls{u"inner popup0-4=" + study::WordPopupHtml(lexicon, u"0-4", Gbk(u"他"), ""),
                                   u"place 0-4", u"examples 他", u"speak 他"}));
}

TEST_F(ReviewPageTest, PositionsOutsideTheListsAndOtherArgumentFormsDoNothing) {
    SevenToLearnWords();
    // The list at level 0 ends at index 6, so 0-7 is just past it; level 1 is empty and 7 is past
    // the last level. The rest lack a part, name a set or level out of range, or use a verb this
    // page doesn't take. Verb names are case-sensitive, so Reveal isn't reveal.
    for (std::u16string_view address :
         {u"app:reveal?0-7", u"app:reveal?1-0", u"app:reveal?7-0", u"app:reveal?0", u"app:lookup?0-7",
          u"app:lookup?2", u"app:review?0-7@1", u"app:review?0-0@4", u"app:review?0-0", u"app:hsk?7",
          u"app:fullSearch", u"app:speakword", u"app:knowThis?0-0", u"app:Reveal?0-0"})
        Verb(address);
    EXPECT_EQ(page.calls(), Calls{});
    EXPECT_EQ(state.currentLevel, 0u);
    EXPECT_EQ(state.lastRevealed, u"none");
    EXPECT_EQ(Known(), std::set<std::string>{});
    EXPECT_EQ(ToLearn().size(), 7u);
}

// Both pages share shownExamples through the context. The examples page fills it with the two
// sentences of 我, and its lookups find words by position in it.
TEST_F(ReviewPageTest, ARevealEmptiesTheShownExamplesSoExamplesLookupsFindNothing) {
    SevenToLearnWords();
    RecordingLearningDocument examples;
    examples.LoadPage(BuildExamplesPage(lexicon, shownExamples, Gbk(u"我"), host.fonts));
    ASSERT_EQ(shownExamples.size(), 2u);
    DoExamplesVerb(context, examples, Address(u"app:lookup?0-0"));
    EXPECT_EQ(examples.calls().size(), 3u);  // the load, the box, its placing

    // The reveal empties the shared list even though 他 has a sentence of its own. The same lookup
    // that worked above must then do nothing, rather than show a word from sentences no longer
    // held.
    Verb(u"app:reveal?0-4");
    EXPECT_TRUE(shownExamples.empty());
    examples.calls().clear();
    DoExamplesVerb(context, examples, Address(u"app:lookup?0-0"));
    EXPECT_EQ(examples.calls(), Calls{});
}

}  // namespace
}  // namespace pages::testing
