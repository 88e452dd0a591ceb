/*
 * Calculates how stability and difficulty move with each grade, without keeping any state. The
 * first grade picks its values from the weights; later ones first work out the recall at the time
 * of review, then apply the formula for forgetting or for remembering. intervalDays is the inverse
 * of retrievability, so both must use the same decay and factor.
 */
#include "lexicon/review/memory_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace review {

namespace {

constexpr std::array<double, 17> w{0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
                                   0.1367, 1.0461, 2.1072, 0.0793, 0.3246, 1.587,  0.2272, 2.8755};
constexpr double kDecay = -0.5;
// At an elapsed time equal to the stability, 1 + 19/81 is 100/81, and its power of -0.5 is 9/10.
constexpr double kFactor = 19.0 / 81.0;  // makes recall 90 % after exactly one stability
// Keeps stability above zero, since it is a divisor in retrievability and the base of a negative
// power in recallStability.
constexpr double kShortestStability = 0.01;

double gradeValue(Grade grade) { return static_cast<double>(grade); }

double clampDifficulty(double difficulty) { return std::clamp(difficulty, 1.0, 10.0); }

// Good gives 5.1618, and Again gives 5.1618 + 2 * 1.2298 = 7.6214.
double initialDifficulty(Grade grade) { return w[4] - (gradeValue(grade) - 3) * w[5]; }

double nextDifficulty(double difficulty, Grade grade) {
    // Again adds 1.795, Hard adds 0.8975, Good adds nothing and Easy takes 0.8975 away.
    const double moved = difficulty - w[6] * (gradeValue(grade) - 3);
    // Mean reversion towards a "Good" first answer keeps difficulty from sticking at an end.
    return clampDifficulty(w[7] * initialDifficulty(Grade::Good) + (1 - w[7]) * moved);
}

// The gain grows as recall drops: at a recall of 1 the exponential term is 0 and stability stays
// as it was. Difficulty must not exceed 10, which keeps 11 - difficulty at 1 or more.
double recallStability(const Memory& memory, double recall, Grade grade) {
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1.0;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1.0;
    return memory.stability * (1 + std::exp(w[8]) * (11 - memory.difficulty) * std::pow(memory.stability, -w[9]) *
                                       (std::exp(w[10] * (1 - recall)) - 1) * hardPenalty * easyBonus);
}

double forgetStability(const Memory& memory, double recall) {
    const double after = w[11] * std::pow(memory.difficulty, -w[12]) * (std::pow(memory.stability + 1, w[13]) - 1) *
                         std::exp(w[14] * (1 - recall));
    return std::min(after, memory.stability);  // forgetting never makes a memory stronger
}

}  // namespace

double retrievability(double elapsedDays, double stability) {
    // A negative elapsed time, as after the clock was set back, counts as zero and gives a recall
    // of 1.
    return std::pow(1 + kFactor * std::max(elapsedDays, 0.0) / stability, kDecay);
}

double intervalDays(double stability, double retention) {
    // Solves the recall formula for time. A retention of 0.9 gives the stability itself; 0.8 gives
    // about 2.4 times as many days.
    return stability / kFactor * (std::pow(retention, 1 / kDecay) - 1);
}

Memory firstMemory(Grade grade) {
    // The first four weights are the starting stabilities in grade order, so Good starts at 3.7145
    // days. This relies on the grades being numbered from 1.
    return {w[static_cast<int>(grade) - 1], clampDifficulty(initialDifficulty(grade))};
}

Memory nextMemory(const Memory& memory, double elapsedDays, Grade grade) {
    const double recall = retrievability(elapsedDays, memory.stability);
    const double stability =
        grade == Grade::Again ? forgetStability(memory, recall) : recallStability(memory, recall, grade);
    return {std::max(stability, kShortestStability), nextDifficulty(memory.difficulty, grade)};
}

}  // namespace review
