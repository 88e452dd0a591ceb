// From aligned pairs to counted phrase pairs, with the dictionary's
// renderings as extra evidence.
#pragma once

#include <vector>

#include "dictionary_phrases.h"
#include "lexical_weights.h"
#include "phrase_counts.h"
#include "phrase_extraction.h"

namespace translation {

LexicalWeights lexicalWeightsOf(const ParallelCorpus& corpus, const std::vector<Alignment>& alignments);

// Every consistent phrase pair of every sentence, each sighting counting 1.
void addCorpusPhrases(PhraseCounts& counts, const ParallelCorpus& corpus, const std::vector<Alignment>& alignments,
                      const LexicalWeights& weights, const ExtractionLimits& limits);

struct DeletionLimits {
    double minSightings = 10;
    double minShare = 0.3;  // of the word's sightings
};

// A one-word phrase with no English for every Chinese source word that the
// alignments left unlinked often enough (的, 了 ...), each unlinked sighting
// counting 1, so that the search may drop such words as the English does.
void addDeletionPhrases(PhraseCounts& counts, const ParallelCorpus& corpus, const std::vector<Alignment>& alignments,
                        const LexicalWeights& weights, const DeletionLimits& limits);

enum class DictionaryUse {
    None,
    UnseenWords,  // only words the corpus gave no one-word phrase
    AllWords,
};

// Rendering r (from 0) of a word counts weight / (r + 1) sightings. Its
// lexical weights link every English word to the Chinese word, each the
// better of the pairs' word probabilities and the dictionary's own (every
// rendering linked like a sentence pair of its count).
void addDictionaryPhrases(PhraseCounts& counts, ParallelCorpus& corpus,
                          const std::vector<DictionaryTranslations>& entries, const LexicalWeights& weights,
                          DictionaryUse use, double weight);

}  // namespace translation
