// Token splitting and pattern replacement behind tk and rp.
#include <gtest/gtest.h>

#include "text_split.h"

namespace qelto {
namespace {

TEST(SplitTokens, RunsOfDelimitersGiveNoEmptyTokens) {
    struct Case {
        const char *text, *delimiters;
        std::vector<std::string> tokens;
    } cases[] = {
        {"  a  b\tc ", " \t", {"a", "b", "c"}},
        {" \t\t ", " \t", {}},
        {"", " ", {}},
        {"a,b;;c", ",;", {"a", "b", "c"}},
        {" a b ", "", {" a b "}},
        {"\xC4\xE3 \xBA\xC3", " ", {"\xC4\xE3", "\xBA\xC3"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitTokens(c.text, c.delimiters), c.tokens) << '"' << c.text << '"';
}

TEST(ReplaceAll, ScansFromLeftToRightAndNeverLoops) {
    struct Case {
        const char *text, *pattern, *replacement, *result;
    } cases[] = {
        {"abc", "x", "y", "abc"},          // no occurrence
        {"abc", "", "y", "abc"},           // empty pattern
        {"aaa", "a", "b", "bbb"},
        {"aaa", "aa", "b", "ba"},          // a match begins after the previous one began
        {"abab", "ab", "", "ab"},         // the search goes on after the first match began
        {"aXbX", "X", "XX", "aXXbXX"},     // replacement holds the pattern at offset 0
        {"aXbX", "X", "YX", "aYXbYX"},     // and at offset 1
        {"a", "a", "aaa", "aaa"},
        {"abbb", "ab", "xa", "xxxa"},      // new matches across the replacement's end are found
        {"", "a", "b", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement), c.result)
            << c.text << " / " << c.pattern << " / " << c.replacement;
}

}  // namespace
}  // namespace qelto
