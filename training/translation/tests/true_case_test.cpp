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

}  // namespace
}  // namespace translation
