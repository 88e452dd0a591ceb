/*
 * Pins how English text is cut into tokens and how typographic marks are brought down to ASCII, by
 * comparing whole results with expected ones.
 */
#include <gtest/gtest.h>

#include "english_tokens.h"

namespace examples {
namespace {

TEST(EnglishTokens, PunctuationIsSplitOffWordsButNotOutOfThem) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // A full stop is split off or kept depending on the word: "Hi." gives two tokens, "Mr." and
    // "p.m." stay whole, and "$3.50." loses only its last dot.
    const Case cases[] = {
        {"Hi.", {"Hi", "."}},
        {"I don't know, Tom!", {"I", "don't", "know", ",", "Tom", "!"}},
        {"He said, \"Yes.\"", {"He", "said", ",", "\"", "Yes", ".", "\""}},
        {"(Really?)", {"(", "Really", "?", ")"}},
        {"Wait...", {"Wait", "..."}},
        {"Meet me at 9:30 p.m.", {"Meet", "me", "at", "9:30", "p.m."}},
        {"Mr. Smith paid $3.50.", {"Mr.", "Smith", "paid", "$3.50", "."}},
        {"My parents' car is well-known.", {"My", "parents'", "car", "is", "well-known", "."}},
        {"  spaced \t out  ", {"spaced", "out"}},
        {"'Australia?'", {"'", "Australia", "?", "'"}},
        {"...", {"..."}},
    };
    for (const Case& c : cases) EXPECT_EQ(tokeniseEnglish(c.text), c.tokens) << c.text;
}

TEST(EnglishTokens, TypographicMarksBecomeAscii) {
    // One ellipsis character becomes three dots, while a letter such as é is left alone.
    EXPECT_EQ(plainPunctuation("It\u2019s \u201Cfine\u201D \u2013 really\u2026"), "It's \"fine\" - really...");
    EXPECT_EQ(plainPunctuation("caf\u00E9"), "caf\u00E9");
}

}  // namespace
}  // namespace examples
