/*
 * Tests the memory model by its relations rather than by exact outputs: the recall curve and its
 * inverse agree, better grades give stronger and easier memories, and difficulty stays from 1 to
 * 10. New model parameters pass as long as these relations hold.
 */
#include <gtest/gtest.h>

#include "lexicon/review/memory_model.h"

namespace review {
namespace {

TEST(MemoryModel, RecallIsNinetyPercentAfterOneStabilityAndTheIntervalInvertsIt) {
    for (double stability : {0.5, 3.0, 40.0}) {
        EXPECT_NEAR(retrievability(stability, stability), 0.9, 1e-9);
        EXPECT_NEAR(intervalDays(stability, 0.9), stability, 1e-9);
        // Asking for a recall of 0.8 gives the days after which recall has fallen to 0.8, so both
        // functions must use the same curve.
        EXPECT_NEAR(retrievability(intervalDays(stability, 0.8), stability), 0.8, 1e-9);
        EXPECT_DOUBLE_EQ(retrievability(0, stability), 1.0);
    }
}

TEST(MemoryModel, BetterFirstGradesGiveStrongerAndEasierMemories) {
    // Worst to best, as the loop compares each grade with the one before it.
    const Grade grades[] = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};
    for (int i = 1; i < 4; ++i) {
        EXPECT_GT(firstMemory(grades[i]).stability, firstMemory(grades[i - 1]).stability);
        EXPECT_LT(firstMemory(grades[i]).difficulty, firstMemory(grades[i - 1]).difficulty);
    }
    for (Grade grade : grades) {
        EXPECT_GE(firstMemory(grade).difficulty, 1.0);
        EXPECT_LE(firstMemory(grade).difficulty, 10.0);
    }
}

TEST(MemoryModel, RecallOnTimeGrowsStabilityAndForgettingShrinksIt) {
    // All four grades start from one memory after a delay of one stability, so only the grade
    // makes the difference.
    const Memory start = firstMemory(Grade::Good);
    const Memory hard = nextMemory(start, start.stability, Grade::Hard);
    const Memory good = nextMemory(start, start.stability, Grade::Good);
    const Memory easy = nextMemory(start, start.stability, Grade::Easy);
    const Memory again = nextMemory(start, start.stability, Grade::Again);
    EXPECT_GT(hard.stability, start.stability);
    EXPECT_GT(good.stability, hard.stability);
    EXPECT_GT(easy.stability, good.stability);
    EXPECT_LT(again.stability, start.stability);
    EXPECT_GT(again.difficulty, start.difficulty);
    EXPECT_LT(easy.difficulty, start.difficulty);
    // A late recall proves more than one on the same day.
    EXPECT_GT(nextMemory(start, 3 * start.stability, Grade::Good).stability,
              nextMemory(start, 0.01, Grade::Good).stability);
}

TEST(MemoryModel, DifficultyStaysWithinItsRange) {
    Memory memory = firstMemory(Grade::Again);
    // Fifty lapses press difficulty upwards, then fifty Easy grades press it down. Stability must
    // stay above zero in between, as the second loop takes it as the elapsed days.
    for (int i = 0; i < 50; ++i) memory = nextMemory(memory, 1, Grade::Again);
    EXPECT_LE(memory.difficulty, 10.0);
    EXPECT_GT(memory.stability, 0.0);
    for (int i = 0; i < 50; ++i) memory = nextMemory(memory, memory.stability, Grade::Easy);
    EXPECT_GE(memory.difficulty, 1.0);
}

}  // namespace
}  // namespace review
