/*
 * Aligns each direction by training a lexical model, training an HMM that starts from it, and
 * reading off the best path per pair, then merges both directions into one alignment per pair.
 */
#include "word_alignment.h"

#include <thread>

namespace translation {

std::vector<DirectedAlignment> alignDirection(const std::vector<DirectedPair>& pairs, const AlignmentOptions& options) {
    HmmAligner hmm(trainLexicalModel(pairs, options.lexicalIterations), options.hmm);
    hmm.train(pairs);
    std::vector<DirectedAlignment> alignments;
    alignments.reserve(pairs.size());
    for (const DirectedPair& pair : pairs) alignments.push_back(hmm.viterbi(pair));
    return alignments;
}

std::vector<Alignment> alignCorpus(const ParallelCorpus& corpus, const AlignmentOptions& options) {
    std::vector<DirectedAlignment> sourceOfTarget, targetOfSource;
    // Each thread fills its own vector and only reads the corpus and options; the join must come
    // before targetOfSource is used.
    std::thread other([&] { targetOfSource = alignDirection(targetToSource(corpus), options); });
    sourceOfTarget = alignDirection(sourceToTarget(corpus), options);
    other.join();
    std::vector<Alignment> alignments;
    alignments.reserve(corpus.pairs.size());
    for (std::size_t k = 0; k < corpus.pairs.size(); ++k)
        alignments.push_back(symmetrise(sourceOfTarget[k], targetOfSource[k], options.symmetrise));
    return alignments;
}

}  // namespace translation
