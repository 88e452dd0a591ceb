/*
 * Compares the word box's HTML with exact text, from the numbered definition list through the
 * dictionary entry to the box with its radio buttons. Words are looked up in the fixture's
 * lexicon, and changing its learner sets moves the checked buttons. The last tests cover filling
 * and emptying the box through a recording page, and the escaping of text that contains markup.
 */
#include <gtest/gtest.h>

#include "app/study/html/word_popup.h"
#include "page_fixture.h"
#include "recording_document.h"

namespace study::testing {
namespace {

using WordPopupTest = PageFixture;

// Moves on by one character after a match, so overlapping matches would count too. The tags and
// markers searched for here cannot overlap themselves.
std::size_t Count(std::u16string_view text, std::u16string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::u16string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The opening shared by expected entries of 我, up to the badge. The address holds the character's
// UTF-8 bytes, E6 88 91, while the labels show the character itself.
const std::u16string kHead =
    u"<span class='word'>我</span>&nbsp;&nbsp;<a href='app:speakword?%E6%88%91' role='button' aria-label='Speak 我' "
    u"title='Speak 我'><img src='res://Tavelin.exe/#2000' width='16' height='16' border='0' alt='Speak 我' /></a>"
    u"&nbsp;&nbsp;";

TEST_F(WordPopupTest, EntryOfAWordWithOneReading) {
    // The break before the pinyin is the one under the badge; the two others belong to the two
    // definitions.
    EXPECT_EQ(WordEntryHtml(lexicon, Gbk(u"我"), "r"),
              kHead + u"<span class='english'><font style='font-size:14px'>HSK1</font></span>"
                      u"<br/><span class='pinyin'> wǒ </span>    <span class='english'>"
                      u"<br/>&nbsp;<font style='font-size: 12px'>①</font>&nbsp;me"
                      u"<br/>&nbsp;<font style='font-size: 12px'>②</font>&nbsp;myself</span>");
}

TEST_F(WordPopupTest, ThreeReadingsAreRuledApartTheFirstUnderTheBadge) {
    std::u16string html = WordEntryHtml(lexicon, Gbk(u"好"), "a");
    EXPECT_NE(html.find(u"non-HSK</font></span><br/><span class='pinyin'> hǎo </span>"), std::u16string::npos);
    EXPECT_NE(html.find(u"</span><hr/><span class='pinyin'> hào </span>"), std::u16string::npos);
    EXPECT_NE(html.find(u"</span><hr/><span class='pinyin'> hao </span>"), std::u16string::npos);
    // Three readings need two rules, because the first follows the badge with a break instead.
    EXPECT_EQ(Count(html, u"<hr/>"), 2u);
    EXPECT_NE(html.find(u"&nbsp;(particle)</span>"), std::u16string::npos);
}

TEST_F(WordPopupTest, MoreThanEightLinesRunTogether) {
    // The word has nine definitions, one above the limit of eight, so their breaks become spaces
    // while the numbering stays.
    std::u16string html = WordEntryHtml(lexicon, Gbk(u"是"), "v");
    EXPECT_EQ(Count(html, u"<br/>"), 1u);  // only the line under the badge
    EXPECT_NE(html.find(u"non-HSK</font></span><br/><span class='pinyin'> shì </span>    <span class='english'> &nbsp;"
                        u"<font style='font-size: 12px'>①</font>&nbsp;is &nbsp;<font style='font-size: 12px'>②"),
              std::u16string::npos);
    EXPECT_NE(html.find(u"⑨</font>&nbsp;true</span>"), std::u16string::npos);
    // Eight lines still break.
    EXPECT_EQ(Count(WordEntryHtml(lexicon, Gbk(u"好"), "a"), u"<br/>"), 1u + 2 + 1 + 1);
}

TEST_F(WordPopupTest, WordsWithoutEntryShowTheirNameLabel) {
    // None of these words has an entry, so there is no pinyin line and the text after the badge
    // depends on the tag alone.
    const std::u16string badge = u"<span class='english'><font style='font-size:14px'>non-HSK</font></span>";
    std::u16string head = u"<span class='word'>丙丁</span>&nbsp;&nbsp;<a href='app:speakword?%E4%B8%99%E4%B8%81' "
                          u"role='button' aria-label='Speak 丙丁' title='Speak 丙丁'><img src='res://Tavelin.exe/#2000' "
                          u"width='16' height='16' border='0' alt='Speak 丙丁' /></a>&nbsp;&nbsp;" +
                          badge;
    EXPECT_EQ(WordEntryHtml(lexicon, Gbk(u"丙丁"), "ns"),
              head + u"    <span class='english'><br/>&nbsp;<font style='font-size: 12px'>①</font>&nbsp;place name</span>");
    EXPECT_EQ(WordEntryHtml(lexicon, Gbk(u"丙丁"), "nr"),
              head + u"    <span class='english'><br/>&nbsp;<font style='font-size: 12px'>①</font>&nbsp;person name</span>");
    // A tag that is not a name yields no label, which leaves an empty definition span and not a
    // missing one.
    EXPECT_EQ(WordEntryHtml(lexicon, Gbk(u"丙丁"), "n"), head + u"    <span class='english'></span>");
}

TEST(DefinitionListTest, NumbersUpToTwentyAndStaysThere) {
    std::u16string definitions;
    // Builds "/da/db" up to "/dy". With the closing slashes there are empty pieces at both ends,
    // which must not use up a number.
    for (int n = 1; n <= 25; ++n) definitions += u"/d" + std::u16string(1, static_cast<char16_t>(u'a' + n - 1));
    definitions += u"//";
    std::u16string html = DefinitionList(definitions);
    // The limit of eight lines belongs to the whole entry; the list on its own breaks for all 25
    // pieces.
    EXPECT_EQ(Count(html, u"<br/>"), 25u);
    EXPECT_NE(html.find(u"①</font>&nbsp;da<br/>"), std::u16string::npos);
    EXPECT_NE(html.find(u"⑩</font>&nbsp;dj<br/>"), std::u16string::npos);
    // The eleventh piece, where the markers change from circled to bracketed numbers, which is a
    // jump in the character codes.
    EXPECT_NE(html.find(u"⑾</font>&nbsp;dk<br/>"), std::u16string::npos);
    EXPECT_NE(html.find(u"⒆</font>&nbsp;ds<br/>"), std::u16string::npos);
    // Pieces 20 to 25 share the last marker, which makes six.
    EXPECT_EQ(Count(html, u"⒇"), 6u);
    EXPECT_NE(html.find(u"⒇</font>&nbsp;dy</span>"), std::u16string::npos);
    EXPECT_EQ(DefinitionList(u""), u"    <span class='english'></span>");
    // Text without a slash is one piece, and its markup characters are escaped.
    EXPECT_EQ(DefinitionList(u"<b>&"),
              u"    <span class='english'><br/>&nbsp;<font style='font-size: 12px'>①</font>&nbsp;&lt;b&gt;&amp;</span>");
}

TEST_F(WordPopupTest, RadioButtonsCarryTheLearnersMarks) {
    // These prefixes stop where the checked attribute may follow, so a test can append either
    // ending.
    const std::u16string kNo = u"<input type='radio' name='review' id='review_nomark_2-5' onclick='review(\"2-5\",0)'";
    const std::u16string kToLearn =
        u"<input type='radio' name='review' id='review_tolearn_2-5' onclick='review(\"2-5\",1)'";
    const std::u16string kKnown = u"<input type='radio' name='review' id='review_known_2-5' onclick='review(\"2-5\",2)'";
    const std::u16string kChecked = u" checked='checked' />";
    std::string word = Gbk(u"我");
    // The word is in neither set, so No is checked.
    std::u16string box = WordPopupHtml(lexicon, u"2-5", word, "r");
    EXPECT_EQ(box, WordEntryHtml(lexicon, word, "r") +
                       u"<p/><span style='background-color:#D3D3D3; color:#05569D; font-size:14px'>" + kNo + kChecked +
                       u"No&nbsp;" + kToLearn + u" />To Learn&nbsp;" + kKnown + u" />Known</span>");
    // With the word in both sets, each of the two buttons follows its own set, and No is checked
    // only when both are without the word.
    lexicon.learner.lists.toLearnWords.insert(word);
    lexicon.learner.lists.knownWords.insert(word);
    box = WordPopupHtml(lexicon, u"2-5", word, "r");
    EXPECT_NE(box.find(kNo + u" />No"), std::u16string::npos);
    EXPECT_NE(box.find(kToLearn + kChecked + u"To Learn"), std::u16string::npos);
    EXPECT_NE(box.find(kKnown + kChecked + u"Known"), std::u16string::npos);
}

TEST_F(WordPopupTest, BoxIsFilledAndShownOrEmptied) {
    RecordingDocument page;
    EXPECT_TRUE(ShowWordPopup(page, lexicon, u"0-1", Gbk(u"我"), "r", true));
    ASSERT_EQ(page.calls.size(), 2u);
    EXPECT_EQ(page.calls[0], u"inner popup0-1=" + WordPopupHtml(lexicon, u"0-1", Gbk(u"我"), "r"));
    // Placing takes the bare id, while filling uses the id with popup in front.
    EXPECT_EQ(page.calls[1], u"place 0-1");
    page.calls.clear();
    EXPECT_FALSE(ShowWordPopup(page, lexicon, u"0-1", Gbk(u"我"), "r", false));
    // Emptying is a single call: nothing is placed.
    EXPECT_EQ(page.calls, (std::vector<std::u16string>{u"inner popup0-1="}));
}

TEST_F(WordPopupTest, DictionaryTextIsEscaped) {
    std::u16string html = WordEntryHtml(lexicon, Gbk(u"<script>'"), "ns");
    EXPECT_EQ(html.find(u"<script>"), std::u16string::npos);
    EXPECT_NE(html.find(u"<span class='word'>&lt;script&gt;&#39;</span>"), std::u16string::npos);
    // The quote has to be encoded as %27, since the address stands in a single-quoted attribute
    // and a bare quote would end it.
    EXPECT_NE(html.find(u"app:speakword?%3Cscript%3E%27'"), std::u16string::npos);
}

}  // namespace
}  // namespace study::testing
