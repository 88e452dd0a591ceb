/*
 * Checks the start page's HTML and the reading of the verbs its links carry. StartPageHtml turns
 * recent texts and favourites into a page, with titles and names escaped and addresses linked
 * according to their scheme; ParseStartPageVerb goes the other way and turns a followed app
 * address into one of the page's own verbs or into monostate.
 */
#include <gtest/gtest.h>

#include "app/browser/core/start_page.h"

namespace browser {
namespace {

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }

// Titles, names and addresses are outside text: none may become markup, and
// only web and file addresses become links.
TEST(StartPageTest, OutsideTextIsShownAsText) {
    StartPageContent content;
    content.recentTexts = {{"00ff", u"<script>alert(1)</script>你好"}};
    // Markup in a name, a scheme that runs script, a scheme in capitals, and quotes that try to
    // end an attribute.
    content.favourites = {{u"<b>新闻</b>", u"https://news.example/?a=1&b='x'", 1},
                          {u"run", u"javascript:alert(1)", 2},
                          {u"local", u"FILE:///home/text.html", 3},
                          {u"\" onmouseover=\"x", u"http://q.example/\"><img src=x>", 4}};
    const std::u16string html = StartPageHtml(content);
    for (std::u16string_view raw : {u"<script>alert", u"<b>新闻", u"href='javascript:", u"<img src=x>", u"\" onmouseover"})
        EXPECT_FALSE(Contains(html, raw)) << std::string(raw.begin(), raw.end());
    // The links use single quotes, so a ' in an address has to become &#39;. The script address
    // leaves its name as plain text in the list item, and FILE: counts as a file address with its
    // capitals kept.
    for (std::u16string_view shown : {u"&lt;script&gt;alert(1)&lt;/script&gt;你好", u"&lt;b&gt;新闻&lt;/b&gt;",
                                      u"<a href='https://news.example/?a=1&amp;b=&#39;x&#39;'>",
                                      u"<a href='FILE:///home/text.html'>local</a>", u"<li>run<div",
                                      u"<a href='app:openRecent?00ff'>"})
        EXPECT_TRUE(Contains(html, shown)) << std::string(shown.begin(), shown.end());
}

TEST(StartPageTest, TheSampleIsThereAndEmptyListsSaySo) {
    const std::u16string html = StartPageHtml({});
    EXPECT_TRUE(Contains(html, SampleText()));
    EXPECT_TRUE(Contains(html, u"href='app:studySample'"));
    EXPECT_TRUE(Contains(html, u"prefers-color-scheme: dark"));
    // With nothing to list, the elements with these ids are left out altogether.
    EXPECT_FALSE(Contains(html, u"id='recent'"));
    EXPECT_FALSE(Contains(html, u"id='favourites'"));
}

TEST(StartPageTest, ItsVerbs) {
    EXPECT_TRUE(std::holds_alternative<StudySampleVerb>(ParseStartPageVerb({u"studySample", u""})));
    const StartPageVerb recent = ParseStartPageVerb({u"openRecent", u"00ff"});
    ASSERT_TRUE(std::holds_alternative<OpenRecentVerb>(recent));
    EXPECT_EQ(std::get<OpenRecentVerb>(recent).id, "00ff");
    // An id that is empty or holds a character outside ASCII is refused, and so are verbs that the
    // start page does not handle.
    for (const study::AppAddress& other : std::initializer_list<study::AppAddress>{
             {u"openRecent", u""}, {u"openRecent", u"文"}, {u"lookup", u"a__b__c"}, {u"fullSearch", u"x"}})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ParseStartPageVerb(other)));
}

}  // namespace
}  // namespace browser
