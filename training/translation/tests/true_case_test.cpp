#include <gtest/gtest.h>

#include <algorithm>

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

TEST(TrueCase, NamesSpellWordsTheCorpusHardlyKnowsAndNamesOfSeveralWords) {
    TrueCaseCounts counts;
    for (const char* name : {"New Zealand", "Tuvalu", "Bosnia and Herzegovina", "South Korea", "Eastern Region", "St. Kitts",
                             "New Road"})
        counts.addName(name);
    for (const char* line : {"the new road .", "a new home .", "in Tuvalu .", "a road .", "the south wind .", "a south wind .",
                             "in the eastern region .", "the eastern region , west .",
                             "it is an Eastern Region town of the north .", "we flew to South Korea today .",
                             "they came from South Korea today .", "in south Korea , now ."})
        counts.addLine(line);
    // "new" is known in lower case, "Zealand" is not; "Tuvalu" once is too rare to decide alone. The corpus
    // writes "South Korea" so two times in three, too few to outweigh the words, and "eastern region" mostly
    // in lower case; "New Zealand" and "Bosnia and Herzegovina" it never saw, nor "New Road", made of common words.
    EXPECT_EQ(counts.forms(2), (std::vector<std::string>{"Bosnia", "Herzegovina", "Kitts", "Korea", "New Zealand",
                                                         "St", "Tuvalu", "Zealand"}));
    counts.addLine("they are near South Korea now .");
    const std::vector<std::string> forms = counts.forms(2);
    EXPECT_NE(std::find(forms.begin(), forms.end(), "South Korea"), forms.end());
}

TEST(TrueCase, NamesAreCountedOnlyWhereNoPunctuationPartsTheirWords) {
    TrueCaseCounts counts;
    counts.addName("New York");
    for (const char* line : {"we saw New York today .", "we left New York today .", "the new , york one .",
                             "a new (york) bagel ."})
        counts.addLine(line);
    // The last two lines do not hold the name, so the corpus writes it so every time.
    EXPECT_EQ(counts.forms(2), std::vector<std::string>{"New York"});
    for (const char* line : {"a new york bagel .", "the new york times ."}) counts.addLine(line);
    EXPECT_EQ(counts.forms(2), std::vector<std::string>{});
}

}  // namespace
}  // namespace translation
