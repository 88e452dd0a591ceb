/*
 * Tests the page template as stored and after ApplyTemplate has filled it. The stored text must
 * hold the elements and script functions listed here; filling puts the body in first and then
 * works through a string of "&name=value" items from left to right. What no item names is left in
 * place.
 */
#include <gtest/gtest.h>

#include "app/study/html/page_template.h"

namespace study {
namespace {

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }

TEST(PageTemplateTest, HoldsEveryDocumentedElementAndFunction) {
    std::u16string page = TemplateResource(kPageTemplate);
    const std::u16string_view parts[] = {
        u"XHTML 1.0 Transitional", u"<title>Untitled Page</title>", u"id=\"text-analysis\"", u"Total words: <-words->",
        u"id=\"isAnalyzed1\"", u"id=\"isAnalyzed6\"", u"Tag all levels", u"Untag all levels", u"id=\"tagKnown\"",
        u"Display the legend", u"id=\"isLegend\"", u"id=\"notation\"", u"person name", u"place name",
        u"<-active->", u"id=\"current_sen\" style=\"display: none;\">99999</div>", u".dicitionary", u".sentence_begin",
        u".sentence_inner", u".show_border", u".hide_border", u".word", u".pinyin", u".english",
    };
    for (std::u16string_view part : parts) EXPECT_TRUE(Contains(page, part)) << std::string(part.begin(), part.end());
    const std::u16string_view functions[] = {
        u"div_click", u"div_adv_click", u"high", u"normal", u"lookup", u"closePopup", u"closePopup2", u"fullSearch",
        u"setKnown", u"review", u"analyze", u"tagAll", u"untagAll", u"tagKnown", u"showNotation", u"reveal",
        u"conceal", u"revealEN", u"exaDirection",
    };
    // The opening bracket is part of the search, so that "reveal" isn't satisfied by "revealEN".
    for (std::u16string_view name : functions)
        EXPECT_TRUE(Contains(page, u"function " + std::u16string(name) + u"(")) << std::string(name.begin(), name.end());
}

// The body takes the place of <-active->. The items fill the word total and the colour of level 1,
// while <-total-> and <-hsk2->, for which no item is given, remain.
TEST(PageTemplateTest, FillsBodyAndNamedPlaceholdersAndKeepsTheRest) {
    std::u16string page = ApplyTemplate(kPageTemplate, u"<p>body</p>", u"&<-words->=12&<-hsk1C->=FF0000");
    EXPECT_TRUE(Contains(page, u"<p>body</p>"));
    EXPECT_FALSE(Contains(page, u"<-active->"));
    EXPECT_TRUE(Contains(page, u"Total words: 12"));
    EXPECT_TRUE(Contains(page, u"'1': '#FF0000'"));
    EXPECT_TRUE(Contains(page, u"color: #<-total->"));
    EXPECT_TRUE(Contains(page, u"HSK2: <-hsk2->"));
}

// Each item works on the result of the one before. With a first, "<-a->|<-b->" becomes
// "<-b->|<-b->" and then "x|x"; with b first, the <-b-> that a brings in comes too late and stays.
TEST(PageTemplateTest, ItemsApplyInTheirOrderAlsoInsideTheBody) {
    std::u16string body = u"<-a->|<-b->";
    EXPECT_TRUE(Contains(ApplyTemplate(kPageTemplate, body, u"&<-a->=<-b->&<-b->=x"), u"x|x"));
    EXPECT_TRUE(Contains(ApplyTemplate(kPageTemplate, body, u"&<-b->=x&<-a->=<-b->"), u"<-b->|x"));
    // An item without an equals sign changes nothing, so <-a-> remains. A value runs from the
    // first equals sign to the next ampersand and may hold further equals signs, as in "1=2".
    EXPECT_TRUE(Contains(ApplyTemplate(kPageTemplate, body, u"&<-a->&=y&<-b->=1=2"), u"<-a->|1=2"));
}

// The result is empty even though a body is given: without a template the body is not passed
// through.
TEST(PageTemplateTest, AnUnknownTemplateGivesAnEmptyPage) {
    EXPECT_TRUE(TemplateResource(137).empty());
    EXPECT_EQ(ApplyTemplate(137, u"body", u"&<-a->=b"), u"");
}

}  // namespace
}  // namespace study
