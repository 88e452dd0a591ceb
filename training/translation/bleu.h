// Corpus-level BLEU-4 against one reference per sentence, with the brevity penalty.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "english_text.h"

namespace translation {

struct BleuScore {
    double bleu = 0;                      // 0 to 100
    std::array<double, 4> precisions{};   // clipped n-gram precisions, 0 to 1
    double brevityPenalty = 0;
    std::size_t hypothesisLength = 0;
    std::size_t referenceLength = 0;
};

// Pairs sentence k of both lists; throws std::invalid_argument when their
// numbers differ.
BleuScore corpusBleu(const std::vector<Tokens>& references, const std::vector<Tokens>& hypotheses);

}  // namespace translation
