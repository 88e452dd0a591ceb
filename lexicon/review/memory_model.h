// The memory model behind the review schedule: FSRS (version 4.5 formulas
// with its published default weights). Each card carries a stability (days
// until recall falls to 90 %) and a difficulty (1..10); a grade moves both.
#pragma once

namespace review {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
    double stability = 0;   // days
    double difficulty = 0;  // 1 (easy) .. 10 (hard)
};

// Chance of recall after `elapsedDays` for a card of this stability.
double retrievability(double elapsedDays, double stability);

// Days until recall is expected to fall to `retention` (0 < retention < 1).
double intervalDays(double stability, double retention);

Memory firstMemory(Grade grade);

// The memory after a review `elapsedDays` after the previous one.
Memory nextMemory(const Memory& memory, double elapsedDays, Grade grade);

}  // namespace review
