// Partial translations and the stacks in which those covering the same number
// of source tokens compete.
#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "decoder_settings.h"
#include "translation_options.h"

namespace qelto {

struct SearchHypothesis {
    const SearchHypothesis* previous = nullptr;
    const PhraseOption* option = nullptr;
    CoverageMask coverage;
    std::size_t translatedTokens = 0;
    int sourceStart = -1, sourceEnd = -1;
    int targetStart = 0, targetEnd = -1;
    ScoreVector scores{};
    float futureCost = 0.0f;
    float totalScore = 0.0f;
    OutputEnd outputEnd;
    std::string lmContextKey;
};

// Hypotheses that agree in coverage, last source position and language-model
// context can never be told apart by what follows, so only one of them is kept.
struct RecombinationOrder {
    bool operator()(const SearchHypothesis* a, const SearchHypothesis* b) const;
};

class SearchStack {
public:
    using Set = std::set<SearchHypothesis*, RecombinationOrder>;

    // The stack does not own its hypotheses; a refused or replaced one is
    // simply no longer referred to. Returns whether x was inserted.
    bool add(SearchHypothesis* x);
    // Keeps at most size hypotheses, the best ones within the beam of the best score.
    void prune(std::size_t size = DecoderSettings::kMaxStackSize);

    bool refuses(float totalScore) const { return totalScore < worst_; }
    const Set& hypotheses() const { return hypotheses_; }
    float best() const { return best_; }
    float worst() const { return worst_; }

private:
    Set hypotheses_;
    float best_ = -std::numeric_limits<float>::infinity();
    float worst_ = -std::numeric_limits<float>::infinity();
};

}  // namespace qelto
