#include <gtest/gtest.h>

#include "true_case.h"

namespace translation {
namespace {

TEST(TrueCase, LearnsTheUsualSpellingAwayFromSentenceStarts) {
    TrueCaseCounts counts;
    for (const char* line : {"The talks in China went on.", "They met in China. Then they left for the US !",
                             "People of China and the US met McDonald 's staff.", "the man , the dog : the end",
                             "\"Then he spoke\", said McDonald.", "He said ``Then it rained'' in China ."})
        counts.addLine(line);
    // "The" and "Then" only start sentences; "China" is always capitalised.
    EXPECT_EQ(counts.forms(2), (std::vector<std::string>{"China", "McDonald", "US"}));
    EXPECT_EQ(counts.forms(4), std::vector<std::string>{"China"});
}

TEST(TrueCase, KeepsLowerCaseWhereTheCorpusMostlyWritesIt) {
    TrueCaseCounts counts;
    for (const char* line : {"a Bill was passed", "he paid the bill", "the bill was due", "Bill Gates and his bill"})
        counts.addLine(line);
    EXPECT_EQ(counts.forms(1), std::vector<std::string>{"Gates"});
}

TEST(TrueCase, NeedsAClearMajorityAndLeavesOutHeadingsAndRomanNumerals) {
    struct Case {
        std::vector<const char*> lines;
        std::vector<std::string> forms;
    } cases[] = {
        // Titles capitalise common words; the text around them does not.
        {{"Harrow International School Shanghai", "A New Period Begins", "it is a new period .", "a new school ."},
         {}},
        // Two of three is no clear majority; three of four is.
        {{"the Big one .", "a Big one .", "a big one ."}, {}},
        {{"the Big one .", "a Big one .", "Her Big one .", "a big one ."}, {"Big"}},
        // Kings' and chapters' numbers, never the pinyin of a name.
        {{"Louis XI came .", "Pius XI went .", "Louis XIV came ."}, {}},
        {{"the BBC said .", "on the BBC ."}, {"BBC"}},
    };
    for (const Case& c : cases) {
        TrueCaseCounts counts;
        for (const char* line : c.lines) counts.addLine(line);
        EXPECT_EQ(counts.forms(2), c.forms) << c.lines.front();
    }
}

TEST(TrueCase, NameSpellingsServeWordsTheCorpusHardlyKnows) {
    TrueCaseCounts counts;
    for (const char* line : {"the new road .", "a new home .", "in Tuvalu ."}) counts.addLine(line);
    for (const char* word : {"New", "Zealand", "Tuvalu", "of"}) counts.addNameSpelling(word);
    // "new" is known in lower case; "Zealand" is unknown; "Tuvalu" once is too rare to decide alone.
    EXPECT_EQ(counts.forms(2), (std::vector<std::string>{"Tuvalu", "Zealand"}));
}

}  // namespace
}  // namespace translation
