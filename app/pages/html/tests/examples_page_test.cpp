/*
 * Runs the Examples page against a small corpus of five sentence pairs. A test usually shows a
 * word first, which loads the page and fills the list of shown sentences, and then sends link
 * addresses whose ids point into that list. Results are checked in the loaded HTML, the recorded
 * document calls and the learner's two word sets.
 */
#include <gtest/gtest.h>

#include "app/pages/html/examples_page.h"
#include "app/study/html/word_popup.h"
#include "learning_fixture.h"

namespace pages::testing {
namespace {

class ExamplesPageTest : public LearningFixture {
protected:
    // Words are separated by spaces, so 我们 is one word and a search for 我 does not match it. 来, 我
    // and 很 each occur in two pairs and 走 in one, which the expected counts below rely on.
    ExamplesPageTest() {
        WriteCorpus({u"我 来 了 。 ||| I came .", u"他 来 了 。 ||| He came .", u"我 很 好 。 ||| I am fine .",
                     u"我们 走 了 。 ||| We left .", u"R&D 很 好 。 ||| R&D is good ."});
    }

    // Replaces shownExamples as well as the page, so ids taken before a second call may point to
    // other words after it.
    void Show(std::u16string_view word) { page.LoadPage(BuildExamplesPage(lexicon, shownExamples, Gbk(word), host.fonts)); }
    void Verb(std::u16string_view address) { DoExamplesVerb(context, page, Address(address)); }

    // Sentence and word of the first shown sentence word equal to this one.
    std::u16string IdOf(std::u16string_view word) {
        // The order of the sentences found is not assumed: the id is looked up by word. A missing
        // word fails the test and gives an empty id.
        for (std::size_t i = 0; i < shownExamples.size(); ++i)
            for (std::size_t j = 0; j < shownExamples[i].chineseWords.size(); ++j)
                if (shownExamples[i].chineseWords[j] == Gbk(word))
                    return study::WordIdText(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
        ADD_FAILURE() << "not shown";
        return u"";
    }
};

TEST_F(ExamplesPageTest, ThePageShowsTheSentencesWithTheKeywordHighlighted) {
    host.fonts.examplesChinese = u"130%";
    host.fonts.examplesEnglish = u"80%";
    Show(u"来");
    const std::u16string& html = page.loaded();
    EXPECT_NE(html.find(u"<div style='padding: 0px 5px 5px 5px;'><div>1. <font style='color:#05569D;font-size:130%'>"),
              std::u16string::npos);
    EXPECT_NE(html.find(u"<font color=#FF7E00>来</font></span>"), std::u16string::npos);
    EXPECT_NE(html.find(u"<font style='color:#000000;font-size:80%'>"), std::u16string::npos);
    EXPECT_NE(html.find(u"<title>Untitled Page</title>"), std::u16string::npos);
    ASSERT_EQ(shownExamples.size(), 2u);
    // The stored word is bare; the highlight exists only in the HTML.
    EXPECT_EQ(shownExamples[0].chineseWords[1], Gbk(u"来"));
}

TEST_F(ExamplesPageTest, AWordWithoutSentencesShowsTheNotice) {
    Show(u"北京");
    EXPECT_NE(page.loaded().find(u"<div style='padding: 0px 5px 5px 5px;'>No example sentences found</div>"),
              std::u16string::npos);
    EXPECT_TRUE(shownExamples.empty());
}

TEST_F(ExamplesPageTest, TwoSearchesReplaceThePageAndTheShownSentences) {
    Show(u"我");
    ASSERT_EQ(shownExamples.size(), 2u);
    Show(u"走");
    ASSERT_EQ(shownExamples.size(), 1u);
    EXPECT_EQ(shownExamples[0].chineseWords, GbkList({u"我们", u"走", u"了", u"。"}));
    EXPECT_EQ(page.loaded().find(u"I came"), std::u16string::npos);
    EXPECT_NE(page.loaded().find(u"We left"), std::u16string::npos);
    // Drops the recorded page loads so that the comparison below sees the lookup alone. Position
    // 0-1 is 走 now, whereas after the search for 我 it was 来 or 很.
    page.calls().clear();
    Verb(u"app:lookup?0-1");
    EXPECT_EQ(page.calls(),
              (Calls{u"inner popup0-1=" + study::WordPopupHtml(lexicon, u"0-1", Gbk(u"走"), ""), u"place 0-1"}));
}

TEST_F(ExamplesPageTest, LookupOutsideTheShownSentencesDoesNothing) {
    Show(u"走");
    page.calls().clear();
    // The single sentence shown has four words, so 1-0 is past the sentences and 0-4 past the
    // words. The others lack a part, carry the unaccepted mark 3, or use a verb this page does not
    // act on.
    for (std::u16string_view address : {u"app:lookup?1-0", u"app:lookup?0-4", u"app:lookup?0", u"app:knowThis?0",
                                        u"app:review?0-1@3", u"app:review?0-1", u"app:fullSearch?走", u"app:hsk?1",
                                        u"app:speakword"})
        Verb(address);
    EXPECT_EQ(page.calls(), Calls{});
    EXPECT_TRUE(Known().empty());
    EXPECT_TRUE(ToLearn().empty());
}

TEST_F(ExamplesPageTest, KnowThisOnTheHighlightedKeywordStoresTheBareWord) {
    Show(u"来");
    std::u16string id = IdOf(u"来");
    // Makes sure the element really holds markup, otherwise the check of the bare word below would
    // prove nothing.
    ASSERT_EQ(SpanInnerHtml(page.loaded(), u"k" + id), u"<font color=#FF7E00>来</font>");
    Verb(u"app:knowThis?" + id);
    EXPECT_EQ(Known(), GbkSet({u"来"}));
    // The word is read back from the page for removal too, hence the read as the last call.
    Verb(u"app:notKnowThis?" + id);
    EXPECT_TRUE(Known().empty());
    EXPECT_EQ(page.calls().back(), u"read k" + id);
}

TEST_F(ExamplesPageTest, ReviewTwoMovesAToLearnWordToKnown) {
    Show(u"很");
    std::u16string id = IdOf(u"好");
    // Mark 2 moves 好 to known, 1 moves it back and 0 takes it out of the to-learn set. 我 is there
    // to show that other words stay put.
    ToLearn() = GbkSet({u"好", u"我"});
    Verb(u"app:review?" + id + u"@2");
    EXPECT_EQ(Known(), GbkSet({u"好"}));
    EXPECT_EQ(ToLearn(), GbkSet({u"我"}));
    Verb(u"app:review?" + id + u"@1");
    EXPECT_TRUE(Known().empty());
    EXPECT_EQ(ToLearn(), GbkSet({u"好", u"我"}));
    Verb(u"app:review?" + id + u"@0");
    EXPECT_EQ(ToLearn(), GbkSet({u"我"}));
}

TEST_F(ExamplesPageTest, AWordWithMarkupCharactersIsReadBackAsItIs) {
    Show(u"很");
    std::u16string id = IdOf(u"R&D");
    // The page holds the escaped form, so storing R&D requires the reference to be decoded after
    // reading.
    ASSERT_EQ(SpanInnerHtml(page.loaded(), u"k" + id), u"R&amp;D");
    Verb(u"app:knowThis?" + id);
    EXPECT_EQ(Known(), GbkSet({u"R&D"}));
}

TEST_F(ExamplesPageTest, SpeakwordSpeaksTheText) {
    // No page is shown first: the argument is the text itself, not an id.
    Verb(u"app:speakword?来");
    EXPECT_EQ(page.calls(), Calls{u"speak 来"});
}

TEST_F(ExamplesPageTest, TheSearchBoxTextLosesItsSpacesBeforeItIsSegmented) {
    // Without a segmenter every character is a word of its own.
    EXPECT_EQ(ExamplesQuery(lexicon, u" 我\u3000们 "), " " + Gbk(u"我") + " " + Gbk(u"们"));
    // Nothing but spaces gives an empty query, not a lone separator.
    EXPECT_EQ(ExamplesQuery(lexicon, u"　 "), "");
}

}  // namespace
}  // namespace pages::testing
