/*
 * Runs the verbs behind the pages' app: addresses and checks what they change. An address is
 * parsed and handed to the beginner or advanced dispatcher with the lexicon, the clauses and a
 * host. The page and the host record into one list, so a comparison covers the order of calls
 * across both. Changes to the learner's word sets and to the clauses are checked directly, and the
 * advanced page's framing state lasts from one call to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/study/html/advanced_page.h"
#include "app/study/html/beginner_page.h"
#include "app/study/html/study_verbs.h"
#include "app/study/html/word_popup.h"
#include "app/study/translate_clause.h"
#include "page_fixture.h"
#include "recording_document.h"

namespace study::testing {
namespace {

using Calls = std::vector<std::u16string>;

class StudyVerbsTest : public PageFixture {
protected:
    // 我 stands at 0-0 and again at 1-2, which lets the framing test show that a mark applies to
    // the word and not to one position. 来 occurs once, at 0-1.
    StudyVerbsTest() {
        AddClause({{u"我", "r"}, {u"来", "v"}, {u"，", "w"}}, 1, false);
        AddClause({{u"他", "r"}, {u"走", "v"}, {u"我", "r"}}, 0, true);
    }

    // Takes only addresses that parse, since the result is dereferenced at once. An address may
    // still name an unknown verb or a bad argument.
    void Beginner(std::u16string_view address) {
        DoBeginnerVerb(study, page, *ParseAppAddress(address));
    }
    void Advanced(std::u16string_view address) {
        DoAdvancedVerb(study, page, state, *ParseAppAddress(address));
    }
    // A reference to the live set, so a test can also put words in before a verb runs.
    std::set<std::string>& Known() { return lexicon.learner.lists.knownWords; }
    std::set<std::string>& ToLearn() { return lexicon.learner.lists.toLearnWords; }

    RecordingDocument page;
    // Declared after the page because it binds to the page's list, and before the context that
    // refers to it.
    RecordingHost host{page.calls};
    StudyContext study{lexicon, clauses, host};
    // Kept across Advanced calls, so that tagKnown affects the verbs that follow it.
    AdvancedPageState state;
};

TEST_F(StudyVerbsTest, LookupFillsThePopupAlsoInATranslatedClause) {
    // Built before any verb runs. The box is filled first and placed second.
    const Calls filled{u"inner popup1-2=" + WordPopupHtml(lexicon, u"1-2", Gbk(u"我"), "r"), u"place 1-2"};
    Beginner(u"app:lookup?1-2");
    EXPECT_EQ(page.calls, filled);
    page.calls.clear();
    clauses[1]->translated = true;
    Beginner(u"app:lookup?1-2");
    EXPECT_EQ(page.calls, filled);
    page.calls.clear();
    Advanced(u"app:lookup?1-2");
    // Only the number of calls is compared for the advanced page: again one to fill and one to
    // place.
    EXPECT_EQ(page.calls.size(), 2u);
}

TEST_F(StudyVerbsTest, ArgumentsOutsideTheTextOrOfAnotherFormDoNothing) {
    // Covers several ways to miss: 1-3 is one past the last word of its clause, 2-0 lies past the
    // last clause, 1 lacks a word, 0-0@5 has an unknown mark and 0-0 has none. The capital in
    // Lookup shows that verbs are matched by case.
    for (std::u16string_view address :
         {u"app:lookup?1-3", u"app:lookup?2-0", u"app:lookup?1", u"app:knowThis?9-9", u"app:review?0-0@5",
          u"app:review?0-0", u"app:translate?2", u"app:speak?7", u"app:gotoAdvanced?2", u"app:fullSearch",
          u"app:speakword", u"app:unknown?0-0", u"app:Lookup?0-0"}) {
        Beginner(address);
        Advanced(address);
    }
    // There are two clauses, so 5 must not switch the tab.
    Advanced(u"app:gotoBasic?5");
    EXPECT_EQ(page.calls, Calls{});
    EXPECT_TRUE(Known().empty());
    EXPECT_TRUE(ToLearn().empty());
}

TEST_F(StudyVerbsTest, ReviewMovesTheWordBetweenTheSets) {
    std::string word = Gbk(u"来");
    // The number after @ is the new mark: 1 to learn, 2 known, 0 neither. Choosing one set also
    // takes the word out of the other.
    Beginner(u"app:review?0-1@1");
    EXPECT_EQ(ToLearn(), std::set<std::string>{word});
    EXPECT_TRUE(Known().empty());
    Beginner(u"app:review?0-1@2");
    EXPECT_TRUE(ToLearn().empty());
    EXPECT_EQ(Known(), std::set<std::string>{word});
    // Puts the word into both sets by hand, so that mark 0 is seen to clear both.
    ToLearn().insert(word);
    Beginner(u"app:review?0-1@0");
    EXPECT_TRUE(ToLearn().empty());
    EXPECT_TRUE(Known().empty());
    Beginner(u"app:knowThis?0-1");
    EXPECT_EQ(Known(), std::set<std::string>{word});
    Beginner(u"app:notKnowThis?0-1");
    EXPECT_TRUE(Known().empty());
    // On the beginner page a change of mark touches only the sets and redraws nothing.
    EXPECT_EQ(page.calls, Calls{});
}

TEST_F(StudyVerbsTest, FramingFollowsEveryChangeWhileItIsOn) {
    // Framing is still off, so the word becomes known without any border being set.
    Advanced(u"app:knowThis?0-0");
    EXPECT_EQ(page.calls, Calls{});
    Advanced(u"app:tagKnown");
    EXPECT_TRUE(state.tagKnown);
    // Two clauses of three words give six borders, one per word in text order.
    EXPECT_EQ(page.calls.size(), 6u);
    EXPECT_EQ(page.calls[0], u"border k0-0=thin solid #4169E1");
    EXPECT_EQ(page.calls[5], u"border k1-2=thin solid #4169E1");
    page.calls.clear();

    Advanced(u"app:review?0-1@1");
    // The old border is cleared before the new one is set; the to-learn colour differs from the
    // known one.
    EXPECT_EQ(page.calls, (Calls{u"border k0-1=thin solid transparent", u"border k0-1=thin solid #E3170D"}));
    page.calls.clear();
    // The verb names only 1-2, but 我 is also at 0-0, so both places lose their frame.
    Advanced(u"app:notKnowThis?1-2");
    EXPECT_EQ(page.calls, (Calls{u"border k0-0=thin solid transparent", u"border k1-2=thin solid transparent"}));
    page.calls.clear();
    Advanced(u"app:review?1-2@2");
    // Both places are cleared first, then both framed, and not one place after the other.
    EXPECT_EQ(page.calls, (Calls{u"border k0-0=thin solid transparent", u"border k1-2=thin solid transparent",
                                 u"border k0-0=thin solid #4169E1", u"border k1-2=thin solid #4169E1"}));
    page.calls.clear();

    Advanced(u"app:untagKnown");
    EXPECT_FALSE(state.tagKnown);
    EXPECT_EQ(page.calls.size(), 6u);
    EXPECT_EQ(page.calls[0], u"border k0-0=thin solid transparent");
}

TEST_F(StudyVerbsTest, TranslateTogglesTheClauseInPlace) {
    host.fonts.beginnerEnglish = u"90%";
    Beginner(u"app:translate?1");
    EXPECT_TRUE(clauses[1]->translated);
    // The expected text is built after the verb, because the clause's HTML depends on its
    // translated flag. The whole element d1 is replaced, using the host's current fonts.
    EXPECT_EQ(page.calls, (Calls{u"outer d1=" + BeginnerClauseHtml(*clauses[1], host.fonts)}));
    EXPECT_NE(page.calls[0].find(u"<span class='translation' style='font-size:90%'>"), std::u16string::npos);
    // The same address switches back, and the redrawn clause no longer contains the translation.
    Beginner(u"app:translate?1");
    EXPECT_FALSE(clauses[1]->translated);
    EXPECT_EQ(page.calls.back().find(u"translation"), std::u16string::npos);
}

TEST_F(StudyVerbsTest, WholeTextAndSeenClausesAreTranslatedOnceEach) {
    // Already translated, so translateAll must skip it and redraw only d0.
    clauses[1]->translated = true;
    Beginner(u"app:translateAll");
    EXPECT_TRUE(clauses[0]->translated);
    EXPECT_EQ(page.calls, (Calls{u"outer d0=" + BeginnerClauseHtml(*clauses[0], host.fonts)}));
    page.calls.clear();
    // Nothing is left to translate, so the page is not touched.
    Beginner(u"app:translateAll");
    EXPECT_EQ(page.calls, Calls{});

    ClearTranslation(*clauses[0]);
    ClearTranslation(*clauses[1]);
    // A list is refused as a whole: in 0,2 the 0 is valid, but the 2 lies past the end and clause
    // 0 stays untranslated.
    for (std::u16string_view wrong : {u"app:translateClauses?", u"app:translateClauses?0,", u"app:translateClauses?0,2",
                                      u"app:translateClauses?x", u"app:translateClauses?-1"})
        Beginner(wrong);
    EXPECT_EQ(page.calls, Calls{});
    EXPECT_FALSE(clauses[0]->translated);
    // A repeated number leads to one redraw, and the clause ends up translated instead of being
    // toggled back.
    Beginner(u"app:translateClauses?1,1");
    EXPECT_TRUE(clauses[1]->translated);
    EXPECT_FALSE(clauses[0]->translated);
    EXPECT_EQ(page.calls, (Calls{u"outer d1=" + BeginnerClauseHtml(*clauses[1], host.fonts)}));
}

TEST_F(StudyVerbsTest, ReadingChoicesGoToTheSettings) {
    struct Case {
        std::u16string_view address;
        Calls calls;
    };
    // The values 0 and 1 are taken; 2 and an empty argument never reach the host.
    const Case cases[] = {
        {u"app:translateAsRead?1", {u"translate as read 1"}},
        {u"app:translateAsRead?0", {u"translate as read 0"}},
        {u"app:translateAsRead?2", {}},
        {u"app:characters?1", {u"reading aids 01 traditional"}},
        {u"app:characters?0", {u"reading aids 01"}},
        {u"app:characters?", {}},
    };
    // Gives the characters rows their 01: the verb passes on the current pinyin and tone settings
    // and changes only the characters.
    host.fonts.reading.tones = ToneColours::Pinyin;
    for (const Case& c : cases) {
        page.calls.clear();
        Beginner(c.address);
        EXPECT_EQ(page.calls, c.calls) << std::string(c.address.begin(), c.address.end());
    }
    // The characters stay as they are when the other aids change.
    host.fonts.reading.traditional = true;
    page.calls.clear();
    // The reverse case: new pinyin and tones, with the traditional characters carried over from
    // the host's fonts.
    Advanced(u"app:readingAids?13");
    EXPECT_EQ(page.calls, Calls{u"reading aids 13 traditional"});
}

TEST_F(StudyVerbsTest, SpeakingMovesTheHighlightWordByWord) {
    // An argument that is not a number speaks the first clause, whereas a number past the end,
    // such as 7 above, does nothing.
    Beginner(u"app:speak?x");
    // For each word the highlight is set and repainted before it is spoken, and afterwards the
    // word gets its own colour back: red for 来, black for the other two. The last repaint removes
    // the final highlight from view.
    EXPECT_EQ(page.calls, (Calls{u"colours k0-0=#FFFFFF/#FF0000", u"repaint", u"speak 我",
                                 u"colours k0-0=#000000/transparent", u"colours k0-1=#FFFFFF/#FF0000", u"repaint",
                                 u"speak 来", u"colours k0-1=#FF0000/transparent", u"colours k0-2=#FFFFFF/#FF0000",
                                 u"repaint", u"speak ，", u"colours k0-2=#000000/transparent", u"repaint"}));
    page.calls.clear();
    Beginner(u"app:speak?1");
    // Index 3 is the first restored colour, after highlight, repaint and speech.
    EXPECT_EQ(page.calls[3], u"colours k1-0=#000000/transparent");
}

// A study run while the clause is spoken (the page repaints between words) replaces the clause list.
class RestudyingHost : public RecordingHost {
public:
    // Holds the fixture's own list, the same one the verb is given.
    RestudyingHost(std::vector<std::u16string>& calls, ClauseList& clauses) : RecordingHost(calls), clauses_(clauses) {}
    void Speak(std::u16string_view text) override {
        RecordingHost::Speak(text);
        // Happens during the first word, so the verb has to finish the other two from data it took
        // beforehand.
        clauses_.clear();
    }

private:
    ClauseList& clauses_;
};

TEST_F(StudyVerbsTest, SpeakingGoesOnWhenTheTextIsStudiedAgainMeanwhile) {
    RestudyingHost restudying(page.calls, clauses);
    StudyContext context{lexicon, clauses, restudying};
    DoBeginnerVerb(context, page, *ParseAppAddress(u"app:speak?1"));
    EXPECT_TRUE(clauses.empty());
    // All three words of clause 1 are still spoken although the list was emptied after the first.
    EXPECT_EQ(std::count_if(page.calls.begin(), page.calls.end(),
                            [](const std::u16string& call) { return call.starts_with(u"speak "); }),
              3);
    EXPECT_EQ(page.calls.back(), u"repaint");
    // The last word also gets its colour back, so that colour must not be looked up in the emptied
    // list.
    EXPECT_EQ(page.calls[page.calls.size() - 2], u"colours k1-2=#000000/transparent");
}

TEST_F(StudyVerbsTest, OtherPagesAndServicesAreReachedThroughTheHost) {
    Beginner(u"app:gotoAdvanced?1");
    Advanced(u"app:gotoBasic?0");
    Beginner(u"app:fullSearch?我们");
    Advanced(u"app:speakword?你好");
    // Clause numbers and words pass through unchanged. No line comes from the page itself, as
    // these verbs only call the host.
    EXPECT_EQ(page.calls, (Calls{u"advanced tab 1", u"beginner tab 0", u"examples 我们", u"speak 你好"}));
}

}  // namespace
}  // namespace study::testing
