// First-order alignment model: each generated word comes from one given word
// (or the empty word), and the position it comes from depends on the position
// the previous word came from through a table of jump scores.
#pragma once

#include <array>
#include <vector>

#include "lexical_model.h"

namespace translation {

struct HmmOptions {
    int iterations = 5;
    double emptyProbability = 0.2;  // of coming from the empty word
};

// For every generated word the given position it comes from, or -1 for the empty word.
using DirectedAlignment = std::vector<int>;

class HmmAligner {
public:
    static constexpr int kMaxJump = 10;  // longer jumps share the score of this one

    HmmAligner(TranslationTable table, const HmmOptions& options);

    // Baum-Welch passes over the pairs; updates the lexical table and the jumps.
    void train(const std::vector<DirectedPair>& pairs);

    DirectedAlignment viterbi(const DirectedPair& pair) const;

    // Relative weight of a jump by `distance` given positions (before normalising).
    double jumpWeight(int distance) const;

private:
    // P(next position i | previous position k) for a given side of length n; k = -1 before the first word.
    std::vector<double> jumpTable(std::size_t n) const;
    void pass(const std::vector<DirectedPair>& pairs);

    TranslationTable table_;
    HmmOptions options_;
    std::array<double, 2 * kMaxJump + 1> jumps_{};
};

}  // namespace translation
