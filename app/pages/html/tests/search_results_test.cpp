/*
 * Checks the HTML made from dictionary search results: the first entry in full, the others as
 * links, with definitions escaped and their pinyin given tone marks. The last test checks where
 * the examples page puts a head handed to it, the place such results can stand.
 */
#include <gtest/gtest.h>

#include "app/pages/html/examples_page.h"
#include "app/pages/html/search_results.h"
#include "learning_fixture.h"

namespace pages::testing {
namespace {

using SearchResultsTest = LearningFixture;

// The same text fills the first two fields, and it must be GBK already, as the callers convert it
// with Gbk.
lexicon::DictionaryEntry Entry(const std::string& simplified, const char* pinyin, const char* definitions) {
    return {simplified, simplified, pinyin, definitions};
}

TEST_F(SearchResultsTest, TheBestMatchShowsItsEntryAndTheOthersLinkToTheirs) {
    // Three results give one full entry and one link: the second repeats the word of the first,
    // and 我 alone gets a line of its own.
    std::vector<lexicon::DictionaryEntry> results{Entry(Gbk(u"我们"), "[wo3 men5]", "/we/us/"),
                                                  Entry(Gbk(u"我们"), "[wo3 men5]", "/we/"),
                                                  Entry(Gbk(u"我"), "[wo3]", "/me/CL:<b>[ge4]/")};
    std::u16string html = SearchResultsHtml(lexicon, results, {});
    EXPECT_EQ(html.find(u"<div id='search-entry'"), 0u);
    EXPECT_NE(html.find(u"<span class='word'>我们</span>"), std::u16string::npos);
    // The second entry of the same word is in its entry already, not a link of its own.
    EXPECT_EQ(html.find(u"app:fullSearch?%E6%88%91%E4%BB%AC"), std::u16string::npos);
    EXPECT_NE(html.find(u"<a href='app:fullSearch?%E6%88%91'"), std::u16string::npos);
    // The line stops after "me", so a link shows just the first definition and leaves out the CL
    // part.
    EXPECT_NE(html.find(u">我</a>&nbsp;<span class='pinyin' style='font-size:16px'>wǒ</span>&nbsp;me</div>"),
              std::u16string::npos);
    EXPECT_TRUE(SearchResultsHtml(lexicon, {}, {}).empty());
}

TEST_F(SearchResultsTest, DefinitionsAreShownAsTextWithTheirPinyinInToneMarks) {
    // The CL text is the sole definition of the second entry here, so it does reach the link line:
    // <b> comes out escaped and [ge4] becomes [gè].
    std::vector<lexicon::DictionaryEntry> results{Entry(Gbk(u"我们"), "[wo3 men5]", "/we/"),
                                                  Entry(Gbk(u"我"), "[wo3]", "/CL:<b>[ge4]/")};
    std::u16string html = SearchResultsHtml(lexicon, results, {});
    EXPECT_EQ(html.find(u"<b>"), std::u16string::npos);
    EXPECT_NE(html.find(u"CL:&lt;b&gt;[gè]</div>"), std::u16string::npos);
}

TEST_F(SearchResultsTest, TheHeadStandsAboveTheSentences) {
    std::u16string page = BuildExamplesPage(lexicon, shownExamples, Gbk(u"我们"), {}, u"<div id='head'></div>");
    // The head goes in as it is, unescaped, as the first thing inside the padded div.
    EXPECT_NE(page.find(u"<div style='padding: 0px 5px 5px 5px;'><div id='head'></div>"), std::u16string::npos);
}

}  // namespace
}  // namespace pages::testing
