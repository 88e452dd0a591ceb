/*
 * Checks the three ways text is encoded before it goes into a page: for HTML, for a JavaScript
 * string and for the argument of an address. One table runs the same text through the first two,
 * which shows where they differ.
 */
#include <gtest/gtest.h>

#include "app/study/html/html_escape.h"

namespace study {
namespace {

struct EscapeCase {
    std::u16string_view text;
    std::u16string_view html;
    std::u16string_view js;
};

const EscapeCase kCases[] = {
    {u"中文", u"中文", u"中文"},
    {u"<img src=x onerror=alert(1)>", u"&lt;img src=x onerror=alert(1)&gt;",
     u"\\u003Cimg src=x onerror=alert(1)\\u003E"},
    {u"</script>", u"&lt;/script&gt;", u"\\u003C/script\\u003E"},
    {u"'); alert(1); ('", u"&#39;); alert(1); (&#39;", u"\\u0027); alert(1); (\\u0027"},
    {u"a\"b&c", u"a&quot;b&amp;c", u"a\\u0022b\\u0026c"},
    {u"back\\slash", u"back\\slash", u"back\\u005Cslash"},
    {u"line\nbreak\u2028", u"line\nbreak\u2028", u"line\\u000Abreak\\u2028"},
    // A template literal in a page's script would run the ${...}.
    {u"`${alert(1)}`", u"`${alert(1)}`", u"\\u0060${alert(1)}\\u0060"},
};

TEST(EscapeTest, OutsideTextIsInertInHtmlAndInScriptStrings) {
    for (const EscapeCase& c : kCases) {
        EXPECT_EQ(EscapeHtml(c.text), c.html);
        EXPECT_EQ(EscapeJsString(c.text), c.js);
    }
}

// The only quotes left are the outer pair of double quotes, so the literal can stand inside an
// attribute in single quotes.
TEST(EscapeTest, ScriptStringsHoldNothingAnHtmlAttributeReads) {
    std::u16string literal = JsStringLiteral(u"x' onclick='alert(1)\" <b>&amp;");
    EXPECT_EQ(literal.front(), u'"');
    EXPECT_EQ(literal.back(), u'"');
    // Drops the outer quotes, which the search below would otherwise report.
    std::u16string inside = literal.substr(1, literal.size() - 2);
    EXPECT_EQ(inside.find_first_of(u"'\"<>&"), std::u16string::npos) << std::string(inside.begin(), inside.end());
}

// Encoding works on UTF-8 bytes, so 中 becomes three groups. Letters, digits, dash, underscore, dot
// and tilde pass unchanged, and the percent sign itself is encoded.
TEST(EscapeTest, AddressArgumentsArePercentEncodedUtf8) {
    EXPECT_EQ(PercentEncode(u"中"), u"%E4%B8%AD");
    EXPECT_EQ(PercentEncode(u"a-Z_0.~"), u"a-Z_0.~");
    EXPECT_EQ(PercentEncode(u"a b#c?d%'"), u"a%20b%23c%3Fd%25%27");
}

}  // namespace
}  // namespace study
