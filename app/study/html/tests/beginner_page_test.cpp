/*
 * Checks the Beginner page from single clauses up to a long text. The tests make clauses by hand,
 * in some cases set a translation with PlacePhrases, and compare the HTML either whole or by
 * searching for pieces whose order matters. The ids and phrase classes carry the clause's place in
 * the list, so a test that expects d0 must look at the clause added first.
 */
#include <gtest/gtest.h>

#include "app/study/html/beginner_page.h"
#include "app/study/translate_clause.h"
#include "page_fixture.h"

namespace study::testing {
namespace {

using BeginnerPageTest = PageFixture;

// Builds the link expected for one tool icon. The label has to appear three times, as the
// aria-label, the title and the alternative text of the picture.
std::u16string Icon(std::u16string_view address, std::u16string_view picture, std::u16string_view label) {
    std::u16string name(label);
    return u"<a href='" + std::u16string(address) + u"' role='button' aria-label='" + name + u"' title='" + name +
           u"'><img src='res://Tavelin.exe/#" + std::u16string(picture) + u"' width='16' height='16' border='0' alt='" +
           name + u"' loading='lazy' /></a>";
}

// The tools of clause 0 only, as the addresses end in ?0. A test that compares another clause with
// this string would fail.
const std::u16string kIcons = u"<span class='tools'>" + Icon(u"app:speak?0", u"2000", u"Speak the clause") + u"  " +
                              Icon(u"app:translate?0", u"2004", u"Translate the clause") + u"  " +
                              Icon(u"app:gotoAdvanced?0", u"2003", u"Show the clause on the Advanced page") + u"</span>";

// A sentence number above 0 gives the sentence_begin class and the raised number. The tag nr adds
// bold and ns an underline to the noun colour, and the first font size goes to the words.
TEST_F(BeginnerPageTest, ClauseOfASentenceStart) {
    AddClause({{u"他", "nr"}, {u"北京", "ns"}, {u"来", "v"}}, 3);
    std::u16string expected =
        u"<span class='clause sentence_begin' id='d0' onclick='div_click(0)'><sup class='marker' id='k0'>3</sup>"
        u"<font style='font-size:150%'>"
        u"<span style='color: #0066FF;font-weight: bold;' id='k0-0' role='button' tabindex='0' aria-label='他'>他</span>"
        u"<span style='color: #0066FF;text-decoration: underline;' id='k0-1' role='button' tabindex='0' aria-label='北京'>北京</span>"
        u"<span style='color: #FF0000' id='k0-2' role='button' tabindex='0' aria-label='来'>来</span>"
        u"</font>" + kIcons + u"</span>";
    EXPECT_EQ(BeginnerClauseHtml(*clauses[0], {u"150%", u"80%", u"100%"}), expected);
}

TEST_F(BeginnerPageTest, TranslatedClauseLinksPhrasesWithTheirWords) {
    // A sentence number of 0 continues a sentence, so the clause is expected as sentence_inner and
    // without the raised number.
    CClause& clause = AddClause({{u"他", "r"}, {u"很", "d"}, {u"好", "a"}, {u"了", "y"}}, 0);
    clause.translated = true;
    // The number before each phrase places it on words: 0 covers word 0 alone, and 103 covers
    // words 1 to 3.
    PlacePhrases(clause, " || 0 :: he || 103 :: is <very> good");
    // One entry for each word: 3 for the lone word of phrase 0, then 11, 10 and 12 for the first,
    // middle and last word of phrase 1.
    ASSERT_EQ(clause.alignment, (std::vector<std::int32_t>{3, 11, 10, 12}));
    auto word = [](const char16_t* id, const char16_t* colour, const char16_t* text) {
        return u"<span style='color: #" + std::u16string(colour) + u"' id='k" + id +
               u"' role='button' tabindex='0' aria-label='" + text + u"'>" + text + u"</span>";
    };
    // The class is the clause, a plus and the phrase. The same span opens around the Chinese words
    // and around their English, so that high and normal, given "0+0", can address both sides by
    // one name.
    const std::u16string phrase0 = u"<span class='p0+0' onmouseover='high(\"0+0\")' onmouseout='normal(\"0+0\")'>";
    const std::u16string phrase1 = u"<span class='p0+1' onmouseover='high(\"0+1\")' onmouseout='normal(\"0+1\")'>";
    // Phrase 1 opens once before 很 and closes after 了, with its three words inside. The English
    // keeps the order of the phrases, and its "<very>" must arrive escaped. The default fonts show
    // as 100%.
    std::u16string expected =
        u"<span class='clause sentence_inner translated' id='d0' onclick='div_click(0)'>"
        u"<font style='font-size:100%'>" +
        phrase0 + word(u"0-0", u"000000", u"他") + u"</span>" + phrase1 + word(u"0-1", u"339933", u"很") +
        word(u"0-2", u"339933", u"好") + word(u"0-3", u"000000", u"了") + u"</span></font>" + kIcons +
        u"<span class='translation' style='font-size:100%'>" + phrase0 + u"he</span> " + phrase1 +
        u"is &lt;very&gt; good</span></span></span>";
    EXPECT_EQ(BeginnerClauseHtml(clause, {}), expected);

    // Once the translation is cleared, the same clause must lose its phrase spans, its English and
    // the translated class.
    ClearTranslation(clause);
    std::u16string untranslated = BeginnerClauseHtml(clause, {});
    EXPECT_EQ(untranslated.find(u"<span class='p0"), std::u16string::npos);
    EXPECT_EQ(untranslated.find(u"translation"), std::u16string::npos);
    EXPECT_NE(untranslated.find(u"<span class='clause sentence_inner' id='d0'"), std::u16string::npos);
}

// 507 points past the two words of the clause, so phrase 1 can wrap none of them, yet its English
// is still written. It also keeps its number: "walks" stays phrase 2.
TEST_F(BeginnerPageTest, PhrasesPlacedOnNoWordStillShowTheirEnglish) {
    CClause& clause = AddClause({{u"他", "r"}, {u"走", "v"}});
    clause.translated = true;
    PlacePhrases(clause, " || 0 :: he || 507 :: far away || 101 :: walks");
    std::u16string html = BeginnerClauseHtml(clause, {});
    EXPECT_NE(html.find(u"'>far away</span>"), std::u16string::npos);
    // A phrase span followed directly by another span is one that wraps a word, because in the
    // English the text comes straight after the tag. Searching for that ending tells the two
    // apart.
    EXPECT_EQ(html.find(u"<span class='p0+1' onmouseover='high(\"0+1\")' onmouseout='normal(\"0+1\")'><span"),
              std::u16string::npos);
    EXPECT_NE(html.find(u"<span class='p0+2' onmouseover='high(\"0+2\")' onmouseout='normal(\"0+2\")'><span"),
              std::u16string::npos);
}

// Tags are matched whole and by case, not by their first letter: "nr" and "nrx" are nouns, but
// "nrf" and "N" fall to black like an empty tag.
TEST(PosColourTest, TagsByPartOfSpeech) {
    for (const char* noun : {"n", "nr", "ns", "nt", "nz", "ng", "s", "t", "nx", "nrx", "nsx", "f"})
        EXPECT_EQ(PosColour(noun), u"0066FF") << noun;
    for (const char* verb : {"v", "vn", "vd", "vg", "vx"}) EXPECT_EQ(PosColour(verb), u"FF0000") << verb;
    for (const char* modifier : {"a", "ad", "an", "d", "ag", "b", "z"}) EXPECT_EQ(PosColour(modifier), u"339933");
    for (const char* other : {"", "r", "m", "w", "by cedict", "N", "nrf"}) EXPECT_EQ(PosColour(other), u"000000");
}

// The first two clauses share a paragraph, although the second ends a sentence; only the third has
// startsParagraph set and opens a new one.
TEST_F(BeginnerPageTest, ClausesFlowInTheirParagraphsAndThePageFillsItsParameters) {
    AddClause({{u"我", "r"}, {u"来", "v"}, {u"了", "y"}, {u"，", "w"}}, 1, false);
    AddClause({{u"他", "r"}, {u"走", "v"}, {u"了", "y"}, {u"。", "w"}}, 0);
    AddClause({{u"你好", "l"}}, 2, true, true);
    std::u16string page = BuildBeginnerPage(clauses, {});
    std::size_t first = page.find(u"<div class='reading'><p class='paragraph'>");
    std::size_t second = page.find(u"</p><p class='paragraph'>");
    ASSERT_NE(first, std::u16string::npos);
    ASSERT_NE(second, std::u16string::npos);
    EXPECT_LT(first, page.find(u"id='d0'"));
    EXPECT_LT(page.find(u"id='d1'"), second);
    EXPECT_LT(second, page.find(u"id='d2'"));
    // The closing tag takes 4 characters, so starting 5 further on skips the opening of the second
    // paragraph and would find only a third.
    EXPECT_EQ(page.find(u"<p class='paragraph'>", second + 5), std::u16string::npos);
    EXPECT_EQ(page.find(u"<div class='sentence"), std::u16string::npos);
    // These placeholders must be gone, while the word counts checked below stay unfilled on this
    // page.
    for (std::u16string_view filled : {u"<-NoSentenceBorder->", u"<-PhraseBg->", u"<-DisplayAnalysis->", u"<-ci->"})
        EXPECT_EQ(page.find(filled), std::u16string::npos);
    EXPECT_NE(page.find(u"display: none;\">\n<span style=\"color: #<-total->\">Total words: <-words->"), std::u16string::npos);
    EXPECT_NE(page.find(u"<div style=\"display: block;"), std::u16string::npos);
    EXPECT_NE(page.find(u"'thin solid #B0171F'"), std::u16string::npos);
}

// With 40 paragraphs of 100 characters the page has to hold back a part of the text: clause 0 is
// written directly and clause 39 inside a script element of type text/html, which a browser does
// not render or run.
TEST_F(BeginnerPageTest, ALongTextShowsItsFirstScreenFirstAndTheRestInParts) {
    // FixtureWord holds only a view, so the string must outlive the AddClause calls that read it.
    static const std::u16string kLongWord(100, u'我');
    constexpr int kParagraphs = 40;
    for (int p = 0; p < kParagraphs; ++p) AddClause({{kLongWord, "r"}}, p + 1, true, p > 0);
    std::u16string page = BuildBeginnerPage(clauses, {});
    const std::u16string_view later = u"<script type='text/html' class='later'>";
    std::size_t firstLater = page.find(later);
    ASSERT_NE(firstLater, std::u16string::npos);
    EXPECT_LT(page.find(u"id='d0'"), firstLater);
    EXPECT_GT(page.find(u"id='d39'"), firstLater);
    // Each clause once, each part whole paragraphs, and more than one part.
    std::size_t clausesFound = 0, parts = 0;
    // Stepping on by one after a match keeps the next search from finding the same place again.
    for (std::size_t at = 0; (at = page.find(u"<span class='clause", at)) != std::u16string::npos; ++at) ++clausesFound;
    for (std::size_t at = 0; (at = page.find(later, at)) != std::u16string::npos; ++at) {
        ++parts;
        // 21 is the length of the paragraph's opening tag. With the closing tag required just
        // before the script's end, a part can't begin or end in the middle of a paragraph.
        EXPECT_EQ(page.compare(at + later.size(), 21, u"<p class='paragraph'>"), 0);
        EXPECT_EQ(page.compare(page.find(u"</script>", at) - 4, 4, u"</p>"), 0);
    }
    EXPECT_EQ(clausesFound, std::size_t(kParagraphs));
    EXPECT_GT(parts, 1u);
    // A short text is written whole.
    clauses.resize(3);
    // The three clauses left make 300 characters, which must produce no later part.
    EXPECT_EQ(BuildBeginnerPage(clauses, {}).find(later), std::u16string::npos);
}

// Each word appears twice, in the aria-label and as the text, and has to be escaped in both. The
// single quote matters because the attributes are in single quotes: a raw one would end the label
// early.
TEST_F(BeginnerPageTest, StudiedMarkupAndScriptAreShownAsText) {
    AddClause({{u"<img src=x onerror=alert(1)>", ""}, {u"</script>", ""}, {u"'); alert(1); ('", ""}, {u"\"&", ""}});
    std::u16string html = BeginnerClauseHtml(*clauses[0], {});
    EXPECT_EQ(html.find(u"<img src=x"), std::u16string::npos);
    EXPECT_EQ(html.find(u"</script>"), std::u16string::npos);
    EXPECT_EQ(html.find(u"'); alert"), std::u16string::npos);
    EXPECT_NE(html.find(u">&lt;img src=x onerror=alert(1)&gt;</span>"), std::u16string::npos);
    EXPECT_NE(html.find(u"tabindex='0' aria-label='&lt;img src=x onerror=alert(1)&gt;'"), std::u16string::npos);
    EXPECT_NE(html.find(u"tabindex='0' aria-label='&#39;); alert(1); (&#39;'>&#39;); alert(1); (&#39;</span>"),
              std::u16string::npos);
    EXPECT_NE(html.find(u"tabindex='0' aria-label='&quot;&amp;'>&quot;&amp;</span>"), std::u16string::npos);
}

}  // namespace
}  // namespace study::testing
