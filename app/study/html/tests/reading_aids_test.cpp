/*
 * Checks how pinyin and tone colours become HTML, from the single word up to the finished page.
 * Dictionary words go in as GBK, are split into syllables with a tone number, and come out as ruby
 * markup or coloured spans. The later tests pass the same aids to the beginner and advanced page
 * builders and to the word entry, then follow the options verb from its argument to the host. The
 * lexicon and the clause list come from the fixture, and clauses added in a test are what the page
 * builders read.
 */
#include <gtest/gtest.h>

#include "app/study/html/advanced_page.h"
#include "app/study/html/beginner_page.h"
#include "app/study/html/reading_aids.h"
#include "app/study/html/study_verbs.h"
#include "app/study/html/word_popup.h"
#include "page_fixture.h"
#include "recording_document.h"

namespace study::testing {
namespace {

using ReadingAidsTest = PageFixture;

// Pinyin over the characters with no tone colouring. It serves both as a table row for one word
// and as the reading setting of whole pages.
constexpr ReadingAids kRubyOnly{true, ToneColours::Off};

// The neutral tone counts as 5, so 们 yields "men" without a mark but still has a tone that can be
// coloured.
TEST_F(ReadingAidsTest, SyllablesCarryToneMarksAndTheirTone) {
    std::vector<Syllable> syllables = WordSyllables(lexicon, Gbk(u"我们"));
    // Has to stop the test on failure, because the lines below index both syllables.
    ASSERT_EQ(syllables.size(), 2u);
    EXPECT_EQ(syllables[0].pinyin, u"wǒ");
    EXPECT_EQ(syllables[0].tone, 3);
    EXPECT_EQ(syllables[1].pinyin, u"men");
    EXPECT_EQ(syllables[1].tone, 5);
    // Proper names read in lower case, like the pop-up's pinyin.
    EXPECT_EQ(WordSyllables(lexicon, Gbk(u"北京"))[0].pinyin, u"běi");
    // A word the dictionary lacks, or whose reading does not match its characters, has no syllables.
    EXPECT_TRUE(WordSyllables(lexicon, Gbk(u"丙丁")).empty());
    // Punctuation has no reading either, so it takes the same empty result as an unknown word.
    EXPECT_TRUE(WordSyllables(lexicon, Gbk(u"，")).empty());
}

// Compares the whole markup, so an extra span or a missing colour fails. 我 is tone 3 and takes
// 1F9A1F, 们 is tone 5 and takes 808080.
TEST_F(ReadingAidsTest, WordsReadAsTheAidsSay) {
    struct Case {
        ReadingAids aids;
        std::u16string_view html;
    };
    // Colouring the pinyin while no pinyin is shown leaves the word plain, as the second row
    // states. With ruby on and colours off, the pinyin still gets a fixed grey, 707070, in place
    // of a tone colour.
    const Case cases[] = {
        {{false, ToneColours::Off}, u"我们"},
        {{false, ToneColours::Pinyin}, u"我们"},
        {{false, ToneColours::Characters},
         u"<span style='color:#1F9A1F'>我</span><span style='color:#808080'>们</span>"},
        {kRubyOnly, u"<ruby>我<rt style='color:#707070'>wǒ</rt>们<rt style='color:#707070'>men</rt></ruby>"},
        {{true, ToneColours::Pinyin}, u"<ruby>我<rt style='color:#1F9A1F'>wǒ</rt>们<rt style='color:#808080'>men</rt></ruby>"},
        {{true, ToneColours::Both},
         u"<ruby><span style='color:#1F9A1F'>我</span><rt style='color:#1F9A1F'>wǒ</rt>"
         u"<span style='color:#808080'>们</span><rt style='color:#808080'>men</rt></ruby>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadingHtml(lexicon, Gbk(u"我们"), c.aids), c.html) << std::string(ReadingAidsArgument(c.aids).begin(), ReadingAidsArgument(c.aids).end());
    // Without syllables there is nothing to place or colour, so the word comes back as plain text
    // even with both aids on.
    EXPECT_EQ(ReadingHtml(lexicon, Gbk(u"丙丁"), {true, ToneColours::Both}), u"丙丁");
    // The study pages name the tones by class, and may show the text's own characters.
    EXPECT_EQ(ReadingHtml(lexicon, Gbk(u"我们"), u"我們", {true, ToneColours::Both}, ToneStyle::Classes),
              u"<ruby><span class='t3'>我</span><rt class='t3'>wǒ</rt><span class='t5'>們</span><rt class='t5'>men</rt></ruby>");
    // The GBK word is used for the reading and the second text for display. With nothing to
    // colour, no class span is added, yet the displayed characters still replace the dictionary's.
    EXPECT_EQ(ReadingHtml(lexicon, Gbk(u"我们"), u"我們", {false, ToneColours::Pinyin}, ToneStyle::Classes), u"我們");
}

TEST_F(ReadingAidsTest, ToneColoursFollowOneScheme) {
    const std::u16string_view expected[] = {u"E30000", u"E07800", u"1F9A1F", u"1565D8", u"808080"};
    // Tones start at 1 and the array at 0, so tone 3 is compared with expected[2], 1F9A1F.
    for (int tone = 1; tone <= 5; ++tone) EXPECT_EQ(ToneColour(tone), expected[tone - 1]) << tone;
}

TEST_F(ReadingAidsTest, StudyPagesPutPinyinOverEveryWordAndOfferTheOptions) {
    // The second string of a pair is the word's tag. The clause goes into the fixture's list,
    // which both builders read below.
    AddClause({{u"我们", "r"}, {u"来", "v"}, {u"了", "y"}, {u"。", "w"}});
    StudyFonts fonts;
    fonts.reading = kRubyOnly;
    for (const std::u16string& page : {BuildBeginnerPage(clauses, fonts), BuildAdvancedPage(clauses, {}, fonts)}) {
        // Word elements are named k, clause, hyphen, word, both counted from 0. The scripts and
        // the border and colour calls find a word by this id, so the ruby markup must not displace
        // it.
        EXPECT_NE(page.find(u"'k0-0'"), std::u16string::npos);
        // The page's style sheet colours the pinyin: a long text stays short.
        EXPECT_NE(page.find(u"<ruby>我<rt>wǒ</rt>们"), std::u16string::npos);
        EXPECT_NE(page.find(u"<ruby>来<rt>lái</rt></ruby>"), std::u16string::npos);
        // The box must start checked because the fonts ask for pinyin; otherwise the page would
        // show one state and its control another.
        EXPECT_NE(page.find(u"id='pinyinOver' onclick='readingAids()' checked='checked'"), std::u16string::npos);
        EXPECT_NE(page.find(u"<option value='0' selected='selected'>"), std::u16string::npos);
        // The box calls this function by name, so the page has to carry its definition.
        EXPECT_NE(page.find(u"function readingAids()"), std::u16string::npos);
    }
    // Default fonts leave the ruby markup out altogether.
    EXPECT_EQ(BuildBeginnerPage(clauses, {}).find(u"<ruby>"), std::u16string::npos);
}

TEST_F(ReadingAidsTest, StudyPagesShowTheTextsOwnCharactersAndItsSpacesBetweenLatinWords) {
    // The reference points at the stored clause, so the two lists filled in next reach the
    // builders.
    CClause& clause = AddClause({{u"我们", "r"}, {u"Secondary", "nx"}, {u"School", "nx"}});
    clause.originalWords = {u"我們", u"Secondary", u"School"};
    // Runs parallel to the words: only index 2 is true, which asks for a space before School and
    // none before Secondary.
    clause.spaceBefore = {false, false, true};
    for (bool traditional : {false, true}) {
        StudyFonts fonts;
        fonts.reading.traditional = traditional;
        for (const std::u16string& page : {BuildBeginnerPage(clauses, fonts), BuildAdvancedPage(clauses, {}, fonts)}) {
            // The closing quote and bracket tie the match to the text of a word's own element, not
            // to an occurrence elsewhere in the page.
            EXPECT_NE(page.find(traditional ? u"'>我們</span>" : u"'>我们</span>"), std::u16string::npos) << traditional;
            // The space stands between the two elements. Inside one it would become part of the
            // word, which the next check rules out.
            EXPECT_NE(page.find(u">Secondary</span> <span"), std::u16string::npos);
            EXPECT_EQ(page.find(u"> Secondary"), std::u16string::npos);
            // The switch shows the choice.
            EXPECT_NE(page.find(traditional ? u"<option value='1' selected='selected'>" : u"<option value='0' selected='selected'>简体"),
                      std::u16string::npos);
        }
    }
}

TEST_F(ReadingAidsTest, PopupPinyinLinesAndWordFollowTheAids) {
    // The entry names its colours inline, where the study pages use classes. 你 and 好 are both tone
    // 3, so one colour appears throughout.
    std::u16string html = WordEntryHtml(lexicon, Gbk(u"你好"), "l", {true, ToneColours::Pinyin});
    EXPECT_NE(html.find(u"<span class='word'><ruby>你<rt style='color:#1F9A1F'>nǐ</rt>"), std::u16string::npos);
    // The pinyin line colours syllable by syllable, with the separating space outside the spans.
    EXPECT_NE(html.find(u"<span class='pinyin'><span style='color:#1F9A1F'>nǐ</span> "
                        u"<span style='color:#1F9A1F'>hǎo</span></span>"),
              std::u16string::npos);
    // Without an aids argument no tone colour may appear. The entry's other inline styles begin
    // with font-size, so they do not match this search.
    EXPECT_EQ(WordEntryHtml(lexicon, Gbk(u"你好"), "l").find(u"style='color"), std::u16string::npos);
}

// The form is two digits: the first switches the pinyin, the second picks the tone colours. 21
// fails on the first digit, 14 on the second, and one digit or none is refused for its length.
TEST_F(ReadingAidsTest, TheOptionsVerbTakesOnlyItsArgumentForm) {
    struct Case {
        std::u16string_view argument;
        // Empty when the host must not be called at all.
        std::optional<std::u16string> recorded;
    };
    const Case cases[] = {{u"13", u"reading aids 13"}, {u"00", u"reading aids 00"}, {u"14", std::nullopt},
                          {u"21", std::nullopt},       {u"1", std::nullopt},        {u"", std::nullopt}};
    for (const Case& c : cases) {
        std::vector<std::u16string> calls;
        RecordingHost host(calls);
        // Keeps a call list of its own, so the list compared below holds only what reached the
        // host.
        RecordingDocument page;
        AddClause({{u"我", "r"}});
        // The unary plus turns both lambdas into the same function pointer type, without which the
        // braced list could not be deduced. The second one supplies the page state that the
        // advanced verbs also need.
        for (auto doVerb : {+[](const StudyContext& s, PageDocument& p, const AppAddress& a) { DoBeginnerVerb(s, p, a); },
                            +[](const StudyContext& s, PageDocument& p, const AppAddress& a) {
                                AdvancedPageState state;
                                DoAdvancedVerb(s, p, state, a);
                            }}) {
            // Both handlers write through the same host, so the first one's line must go before
            // the second is checked.
            calls.clear();
            doVerb({lexicon, clauses, host}, page, {u"readingAids", std::u16string(c.argument)});
            if (c.recorded)
                EXPECT_EQ(calls, std::vector<std::u16string>{*c.recorded});
            else
                EXPECT_TRUE(calls.empty()) << calls.size();
        }
    }
}

}  // namespace
}  // namespace study::testing
