/*
 * Checks the text prepared for a visited page: a script source split into two fragments, the
 * finished script built from both, and the elements and style rule that go in with it. The tests
 * search for literal pieces of the output, so a change of spacing, quoting or line ends fails here
 * even where a browser would read the result the same way.
 */
#include <gtest/gtest.h>

#include "app/browser/core/mouse_over_script.h"

namespace browser {
namespace {

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }

TEST(MouseOverScriptTest, FragmentsAreSplitAtTheBreakMarker) {
    // The line end before the marker and the one at the very end are dropped, CR LF and LF alike,
    // while the CR LF inside the first fragment stays.
    ScriptFragments fragments = SplitFragments(u"one();\r\ntwo();\r\n<!--break-->\nthree();\n");
    EXPECT_EQ(fragments.insidePopup, u"one();\r\ntwo();");
    EXPECT_EQ(fragments.placePopup, u"three();");
    // A source without the marker leaves the second fragment empty.
    EXPECT_EQ(SplitFragments(u"only();").placePopup, u"");
}

TEST(MouseOverScriptTest, TheScriptHoldsItsFunctionsAndBothFragments) {
    const std::u16string script = DictionaryScript();
    for (std::u16string_view part : {u"function tavelin_fm(event) {\r\n", u"function tavelin_ae() {\r\n",
                                     u"function tavelin_sp(before, after) {\r\n",
                                     u"function tavelin_step(dir) {\r\n", u"tavelin_mark(word.getClientRects());", u"var shown = obj.getBoundingClientRect();",
                                     u"obj.style.left = (d.clientWidth - obj.offsetWidth + sx) + 'px';",
                                     u"tavelin_ask('app:lookup?' + tavelin_part(a) + '__'", u"window.location.assign(address);"})
        EXPECT_TRUE(Contains(script, part)) << std::string(part.begin(), part.end());
    EXPECT_FALSE(Contains(script, u"<!--break-->"));
    // Lines end in CR LF only.
    for (std::size_t at = script.find(u'\n'); at != std::u16string::npos; at = script.find(u'\n', at + 1))
        ASSERT_TRUE(at > 0 && script[at - 1] == u'\r') << at;
}

TEST(MouseOverScriptTest, ThePopUpComesFirstThenTheWordThenTheSwitchOn) {
    const std::u16string html = PopupElementsHtml();
    std::size_t popup = html.find(u"<div id=\"tavelin_popup\" style=\"position: absolute; z-index:99999;");
    std::size_t word = html.find(u"<div id=\"tavelin_word\" style=\"display:none\"></div>");
    std::size_t on = html.find(u"<div id=\"tavelin_on\" style=\"display:none\">1</div>");
    // A missing text gives npos, the largest value. That makes the comparisons below fail for the
    // pop-up and the word, but a missing switch would still satisfy word < on, so it is tested by
    // itself.
    ASSERT_NE(popup, std::u16string::npos);
    EXPECT_TRUE(popup < word && word < on && on != std::u16string::npos);
    EXPECT_TRUE(Contains(html, u"font-family: Arial,simsun,Microsoft YaHei,宋体,黑体,sans-serif; display: none;\"></div>"));
    EXPECT_EQ(PopupStyleRule(), u"#tavelin_popup{}");
}

}  // namespace
}  // namespace browser
