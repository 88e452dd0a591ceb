// One training run: corpus in, seven model files out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "clauses.h"
#include "core_model.h"

namespace segtrain {

struct TrainingOptions {
    std::filesystem::path corpora;
    std::filesystem::path out = "data";
    int heldOutFrom = kFirstHeldOutDay;
    NamePolicy names = NamePolicy::kDropNames;
    int folds = 5;
    std::filesystem::path lexicon;   // outside dictionary of extra core words; none when empty
    std::int64_t lexiconFrequency = 1;
};

// The role models are counted on cuts made with core models that have not
// seen the clause (each training day falls in one of `folds` folds), so
// that names and rare words are as unknown to the cut as they are at run time.
void TrainModels(const TrainingOptions& options, std::ostream& log);

}  // namespace segtrain
