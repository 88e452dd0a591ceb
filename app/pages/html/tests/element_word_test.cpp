/*
 * Checks, with tables of input and expected text, how a word is recovered from the inner HTML of
 * its element and how character references are decoded on their own.
 */
#include <gtest/gtest.h>

#include "app/pages/html/element_word.h"

namespace pages {
namespace {

TEST(ElementWordTest, TheWordIsTakenOutOfItsHighlightAndItsReferences) {
    struct Case {
        std::u16string_view html;
        std::u16string_view word;
    };
    // In a&lt;b&gt; the brackets survive because tags are removed before references are decoded. A
    // bare > counts as the end of a tag, so x>y leaves y.
    for (const Case& c : {Case{u"来", u"来"}, Case{u"<font color=\"#FF7E00\">来</font>", u"来"},
                          Case{u"<font color=#FF7E00>R&amp;D</font>", u"R&D"}, Case{u"a&lt;b&gt;", u"a<b>"},
                          Case{u"", u""}, Case{u"<b></b>", u""}, Case{u"x>y", u"y"}})
        EXPECT_EQ(ElementWord(c.html), c.word) << std::string(c.html.begin(), c.html.end());
}

TEST(ElementWordTest, KnownReferencesAreDecodedAndOthersKeptAsWritten) {
    struct Case {
        std::u16string_view html;
        std::u16string_view text;
    };
    // Code point 0, the surrogate D800 and 1114112, one past the last code point 10FFFF, stay as
    // written.
    for (const Case& c : {Case{u"&quot;&#39;&apos;&nbsp;", u"\"''\u00A0"}, Case{u"&#26469;&#x6765;", u"来来"},
                          Case{u"&#x1F600;", u"\U0001F600"}, Case{u"&copy; &amp", u"&copy; &amp"},
                          Case{u"&#0;&#xD800;&#1114112;&#x;&#12a;", u"&#0;&#xD800;&#1114112;&#x;&#12a;"},
                          Case{u"&&amp;;", u"&&;"}})
        EXPECT_EQ(DecodeCharacterReferences(c.html), c.text);
}

}  // namespace
}  // namespace pages
