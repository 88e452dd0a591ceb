// Order-3 back-off model with interpolated modified Kneser-Ney smoothing
// (three discounts per order, lower orders from continuation counts,
// unigrams interpolated with the uniform distribution).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lm_corpus.h"

namespace translation {

struct KneserNeyOptions {
    // Trigrams seen fewer times are left out; their contexts' back-off
    // weights are recomputed so that every context still sums to 1.
    std::uint32_t minTrigramCount = 2;
    // The same for bigrams (counted after "<s>", else by the distinct words
    // before them) that are no context of a kept trigram.
    std::uint32_t minBigramCount = 1;
};

struct NGram {
    std::array<std::uint32_t, 3> words{};  // oldest first; the first `order` are used
    double log10Prob = 0;
    double log10Backoff = 0;
    bool hasBackoff = false;  // the n-gram is the context of a longer listed n-gram
};

struct BackoffModel {
    std::vector<std::string> vocabulary;  // by word id
    std::vector<NGram> unigrams;          // every word, by id
    std::vector<NGram> bigrams;           // ordered by words
    std::vector<NGram> trigrams;          // ordered by words
};

// Needs at least one sentence; word ids below 2^21.
BackoffModel estimateKneserNey(const LmTrainingText& text, const KneserNeyOptions& options);

}  // namespace translation
