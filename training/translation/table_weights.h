// Tuned decoder weights folded into the phrase table. The decoder weighs
// every phrase score by a fixed 0.2, so a score p written as p^(w/0.2) acts
// with weight w; a factor exp(-5·W·n) in the fifth score of a phrase with n
// target words takes W from the weighted score per word.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <string_view>

#include "phrase_counts.h"

namespace translation {

inline constexpr double kDecoderPhraseWeight = 0.2;

struct TableWeights {
    std::array<double, 5> phrase{0.2, 0.2, 0.2, 0.2, 0.2};  // in score order
    double wordPenalty = 0;
};

// "name value" lines; blank lines and lines from "#" are skipped. Names:
// phi-source, lex-source, phi-target, lex-target, phrase-penalty, word-penalty.
// Throws std::invalid_argument on an unknown name or a value that is no number.
TableWeights readTableWeights(std::istream& in);

PhraseScores weighted(const PhraseScores& scores, std::size_t targetWords, const TableWeights& weights);

// One line of the text table with its five scores weighted; the line as it
// is when it does not hold a source, a target and five scores.
std::string reweightedLine(std::string_view line, const TableWeights& weights);

}  // namespace translation
