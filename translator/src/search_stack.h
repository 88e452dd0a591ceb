// Partial translations and the stacks in which those covering the same number
// of source tokens compete.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "decoder_settings.h"
#include "translation_options.h"

namespace qelto {

struct SearchHypothesis {
    const SearchHypothesis* previous = nullptr;
    const PhraseOption* option = nullptr;
    CoverageView coverage;  // held by the search
    std::size_t translatedTokens = 0;
    int sourceStart = -1, sourceEnd = -1;
    ScoreVector scores{};
    float totalScore = 0.0f;  // weighted scores + future cost of the untranslated tokens
    OutputEnd outputEnd;  // also tells how many English words the output has
    LmContextKey lmContextKey;
};

// Hypotheses that agree in coverage, last source position and language-model
// context can never be told apart by what follows, so only one of them is
// kept. This order (masks byte by byte, then the source end, then the context
// key, all unsigned) decides which one comes first among equals.
struct RecombinationOrder {
    bool operator()(const SearchHypothesis* a, const SearchHypothesis* b) const;
};

bool areEquivalent(const SearchHypothesis& a, const SearchHypothesis& b);

// A set of hypotheses without two equivalent ones, kept in a hash table; its
// order is the recombination order, produced when it is asked for.
class SearchStack {
public:
    SearchStack();

    // The stack does not own its hypotheses; a refused or replaced one is
    // simply no longer referred to. Returns whether x was inserted.
    bool add(SearchHypothesis* x);
    // Keeps at most size hypotheses, the best ones within the beam of the best score.
    void prune(std::size_t size = DecoderSettings::kMaxStackSize);

    bool refuses(float totalScore) const { return totalScore < worst_; }
    // The hypotheses in recombination order.
    std::vector<SearchHypothesis*> hypotheses() const;
    // By falling total score, equal ones in recombination order. Expanding the
    // best first fills the later stacks with good hypotheses early, so that
    // their bars rise and weaker extensions are refused before they are scored.
    std::vector<SearchHypothesis*> hypothesesByScore() const;
    std::size_t size() const { return size_; }
    float best() const { return best_; }
    float worst() const { return worst_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        SearchHypothesis* hypothesis = nullptr;
    };
    // The slot holding a hypothesis equivalent to x, or the free slot for it.
    Slot& slotFor(const SearchHypothesis& x, std::uint64_t hash);

    std::vector<Slot> slots_;  // linear probing; never more than 2/5 full
    std::size_t size_ = 0;
    float best_ = -std::numeric_limits<float>::infinity();
    float worst_ = -std::numeric_limits<float>::infinity();
};

}  // namespace qelto
