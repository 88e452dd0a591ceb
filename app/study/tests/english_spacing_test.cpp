/*
 * Checks how JoinedEnglish puts translated phrases into one line, by comparing lists of phrases
 * with the exact line expected.
 */
#include <gtest/gtest.h>

#include "app/study/english_spacing.h"

namespace study {
namespace {

TEST(EnglishSpacing, MarksSitAgainstTheirWords) {
    // The same quote mark opens and closes by turns: the first and third lean on the word after
    // them, the second and fourth on the word before.
    struct Case {
        std::vector<std::string> phrases;
        const char* line;
    } cases[] = {
        {{"Last week", ",", "the woman", "."}, "Last week, the woman."},
        {{"the association", "(", "NAACP", ")", "warned"}, "the association (NAACP) warned"},
        {{"he said", ":", "\"", "golden age", "\"", "and", "\"", "new", "\""}, "he said: \"golden age\" and \"new\""},
        {{"up", "5 %", "...", "or", "-", "more", "?", "!"}, "up 5%... or - more?!"},
        {{"\"", "a", "\" ,", "b"}, "\"a\", b"},
        {{",", "a"}, ", a"},
        {{"[", "1", "]", "list"}, "[1] list"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(JoinedEnglish(c.phrases), c.line) << c.line;
}

}  // namespace
}  // namespace study
