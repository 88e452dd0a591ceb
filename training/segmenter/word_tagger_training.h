// Training of the word tagger (data/postag.dat): an averaged perceptron that
// learns, on the training clauses counted as the core models count them,
// which of a word's seen tags its context asks for.
#pragma once

#include <vector>

#include "clauses.h"
#include "core_model.h"
#include "word_tagger.h"

namespace segtrain {

struct WordTaggerOptions {
    int bits = 20;  // 2^bits feature buckets
    int epochs = 5;
};

sirvan::WordTaggerWeights TrainWordTagger(const std::vector<Clause>& clauses, NamePolicy policy,
                                          const SurnameSet& surnames, const WordTaggerOptions& options);

}  // namespace segtrain
