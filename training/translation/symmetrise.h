// One word alignment from the two directed ones: start from the links both
// directions agree on and grow toward their union.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "hmm_aligner.h"

namespace translation {

// Links (source position, target position), in ascending order.
using Alignment = std::vector<std::pair<int, int>>;

struct SymmetriseOptions {
    // After growing, also add union links whose two words are both still unlinked.
    bool finalAnd = true;
};

// sourceOfTarget: for each target word its source position or -1 (the model
// in which the source generates the target); targetOfSource the other way.
Alignment symmetrise(const DirectedAlignment& sourceOfTarget, const DirectedAlignment& targetOfSource,
                     const SymmetriseOptions& options);

}  // namespace translation
