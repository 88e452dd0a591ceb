// Word alignment of the whole corpus: in each direction a lexical model
// trained by EM, refined by the first-order model; the two directions run on
// two threads and are symmetrised pair by pair.
#pragma once

#include <vector>

#include "hmm_aligner.h"
#include "symmetrise.h"

namespace translation {

struct AlignmentOptions {
    int lexicalIterations = 5;
    HmmOptions hmm;
    SymmetriseOptions symmetrise;
};

// One alignment per pair of the corpus, in order.
std::vector<Alignment> alignCorpus(const ParallelCorpus& corpus, const AlignmentOptions& options);

// The Viterbi alignments of one direction.
std::vector<DirectedAlignment> alignDirection(const std::vector<DirectedPair>& pairs, const AlignmentOptions& options);

}  // namespace translation
