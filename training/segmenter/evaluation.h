// Evaluation of the segmenter through its command-line driver.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "clauses.h"

namespace segtrain {

struct EvaluationOptions {
    std::filesystem::path corpora;
    int heldOutFrom = kFirstHeldOutDay;
    std::vector<std::string> segmenter{"./sirvan-cli"};
    std::filesystem::path errors;  // when set, the held-out clauses cut differently from the gold (GBK)
    std::size_t errorTypes = 0;    // when above 0, that many of the commonest errors of each kind
};

// Prints raw and normalised figures for the held-out days, then word figures
// for ud-gsdsimp when the corpus folder holds it.
void Evaluate(const EvaluationOptions& options, std::ostream& out);

}  // namespace segtrain
