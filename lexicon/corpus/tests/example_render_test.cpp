/*
 * Compares the HTML made for one example sentence with the expected markup, for the clickable
 * examples layout and for both directions of the quiz. The sentences come from
 * makeExampleSentence(), and the renderers get a display number counted from 1 and the keyword to
 * highlight. The last two tests cover escaping, of markup in the sentence text and of plain
 * characters beside GBK ones.
 */
#include <gtest/gtest.h>

#include "corpus_fixture.h"
#include "lexicon/corpus/example_render.h"

namespace lexicon::testing {
namespace {

// Dereferencing is fine here because the text has its separator; without one the optional would be
// empty.
ExampleSentence weStudy() { return *makeExampleSentence(gbk("我们 学习 ||| We study")); }

TEST(ExampleRender, ExamplesLayoutMakesEveryWordClickable) {
    // Element ids count from 0 while the printed number counts from 1: sentence 3 gives "k2-0" for
    // its first word and "k2-1" for its second. The same pair is passed to the script calls, so
    // the two must agree.
    const std::string expected = gbk(
        "<div>3. <font style='color:#<-NormalColor->;font-size:<-CnFont->'>"
        "<span id='k2-0' onclick='lookup(\"2-0\")' onmouseout='closePopup(\"2-0\")'>"
        "<font color=#<-KeywordColor->>我们</font></span>"
        "<span class='dicitionary' id='popup2-0' onmouseout='closePopup2(\"2-0\")'></span>&nbsp;"
        "<span id='k2-1' onclick='lookup(\"2-1\")' onmouseout='closePopup(\"2-1\")'>学习</span>"
        "<span class='dicitionary' id='popup2-1' onmouseout='closePopup2(\"2-1\")'></span>&nbsp;"
        "</font><br/>&nbsp;&nbsp;&nbsp;<font style='color:#<-EnColor->;font-size:<-EnFont->'> We study</font></div>");
    EXPECT_EQ(renderExamplesSentence(weStudy(), 3, gbk("我们")), expected);
}

TEST(ExampleRender, QuizShowsChineseAndHidesEnglish) {
    // The button and the hidden block share the number 1, which is the printed 2 less one.
    const std::string expected = gbk(
        "<div>2. <font style='color:#<-NormalColor->;font-size:<-CnFont->'>我们&nbsp;"
        "<font color=#<-KeywordColor->>学习</font>&nbsp;</font>"
        "&nbsp;&nbsp;&nbsp;  <input type='button' value='English' onclick='revealEN(1)' />"
        "<div id='qe1' style='display:none' />&nbsp;&nbsp;&nbsp;"
        "<font style='color:#<-EnColor->;font-size:<-EnFont->'> We study</font></div></div>");
    EXPECT_EQ(renderQuizSentence(weStudy(), 2, gbk("学习"), false), expected);
}

TEST(ExampleRender, EnglishFirstQuizHidesChinese) {
    const std::string expected = gbk(
        "<div>1. <font style='color:#<-EnColor->;font-size:<-EnFont->'> We study</font>"
        "&nbsp;&nbsp;&nbsp;  <input type='button' value='Chinese' onclick='revealEN(0)' />"
        "<div id='qe0' style='display:none' />&nbsp;&nbsp;&nbsp;"
        "<font style='color:#<-NormalColor->;font-size:<-CnFont->'>我们&nbsp;学习&nbsp;</font></div></div>");
    // The keyword is not in this sentence, so no word gets the keyword colour.
    EXPECT_EQ(renderQuizSentence(weStudy(), 1, gbk("中文"), true), expected);
}

TEST(ExampleRender, SentenceTextCannotAddMarkup) {
    ExampleSentence sentence = *makeExampleSentence("<b>x</b> A&B ||| <script>'\"&");
    // The keyword is passed unescaped and still has to match its word, whose text is escaped only
    // in the output.
    const std::string html = renderExamplesSentence(sentence, 1, "A&B");
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("'>&lt;b&gt;x&lt;/b&gt;</span>"), std::string::npos);
    EXPECT_NE(html.find("<font color=#<-KeywordColor->>A&amp;B</font>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;&#39;&quot;&amp;</font>"), std::string::npos);
    const std::string quiz = renderQuizSentence(sentence, 1, "x", true);
    EXPECT_EQ(quiz.find("<script>"), std::string::npos);
    EXPECT_NE(quiz.find("&lt;b&gt;x&lt;/b&gt;&nbsp;"), std::string::npos);
}

TEST(ExampleRender, EscapingLeavesGbkCharactersAlone) {
    // The curly quotes are two-byte characters in GBK and stay as they are; only the five ASCII
    // characters after them are replaced.
    const std::string text = gbk("“我”") + "<&>'\"";
    EXPECT_EQ(escapeHtml(text), gbk("“我”") + "&lt;&amp;&gt;&#39;&quot;");
}

}  // namespace
}  // namespace lexicon::testing
