/*
 * Checks the strict UTF-8 decoder and the lenient UTF-16 encoder against hand-written byte
 * sequences. The decoder is tested for acceptance by a table and for content by a round trip. The
 * encoder is tested on surrogates that have no partner.
 */
#include "lexicon/utf8.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace lexicon {
namespace {

struct Utf8Case {
    std::string bytes;
    bool valid;
};

class Utf8DecodeTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodeTest, AcceptsOnlyWellFormedText) {
    EXPECT_EQ(utf8ToUtf16(GetParam().bytes).has_value(), GetParam().valid);
}

// Among the refused inputs, C0 AF and E0 80 AF are overlong, ED A0 80 encodes a surrogate and F4
// 90 80 80 is 0x110000, one past the last code point. The last literal is split because "b" would
// otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8DecodeTest,
                         ::testing::Values(Utf8Case{"abc", true}, Utf8Case{"中文", true}, Utf8Case{"\xF0\x9F\x98\x80", true},
                                           Utf8Case{"", true}, Utf8Case{"\xE4\xB8", false},
                                           Utf8Case{"\xC0\xAF", false}, Utf8Case{"\xE0\x80\xAF", false},
                                           Utf8Case{"\xED\xA0\x80", false}, Utf8Case{"\xF4\x90\x80\x80", false},
                                           Utf8Case{"\x80", false}, Utf8Case{"\xFF", false},
                                           Utf8Case{"a\xE4" "b", false}));

TEST(Utf8, RoundTripsAllPlanes) {
    std::u16string text = u"a中\U0001F600z";
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(text)), text);
    EXPECT_EQ(utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

// A lone surrogate becomes U+FFFD; a high one pairs only with a low one
// (DC00 to DFFF) right after it.
TEST(Utf8, LoneSurrogatesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // In the fifth case the first D800 is followed by another high unit, so it is replaced alone,
    // and the second one pairs with DC00 to give U+10000.
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {u"\xDC00", replacement},
        {u"\xD800", replacement},
        {u"\xD800\xE000", replacement + "\xEE\x80\x80"},
        {u"\xDBFF\xFFFF", replacement + "\xEF\xBF\xBF"},
        {u"\xD800\xD800\xDC00", replacement + "\xF0\x90\x80\x80"},
        {u"\xDFFF\xDC00", replacement + replacement},
    };
    for (const auto& [units, utf8] : cases) EXPECT_EQ(utf16ToUtf8(units), utf8) << units.size() << " units";
}

}  // namespace
}  // namespace lexicon
