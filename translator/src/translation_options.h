// Every way of translating every span of a sentence, and the best estimated
// score of each span.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "decoder_settings.h"
#include "lm_scores.h"

namespace lexicon {
class PhraseDictionaryTree;
}

namespace qelto {

// One byte per token, 1 for a translated token.
using CoverageMask = std::vector<std::uint8_t>;
using CoverageView = std::span<const std::uint8_t>;

// The maximal runs of untranslated tokens of a mask, left to right, as
// (first, last) pairs.
using UntranslatedRuns = std::vector<std::pair<std::size_t, std::size_t>>;
UntranslatedRuns untranslatedRuns(CoverageView coverage);

// At least some share of a weighted score, and the sum of the magnitudes of
// the terms behind it, which bounds the rounding of the exact float sum.
struct WeightedBound {
    double value = -std::numeric_limits<double>::infinity();
    double magnitude = 0.0;
};

struct PhraseOption {
    int start = 0, end = 0;  // source tokens, inclusive
    EnglishPhrase target;
    ScoreVector scores{};
    float futureScore = 0.0f;
    // The option's share of the weighted score of any hypothesis it extends,
    // boundary language-model scores included, is at most this; lets the
    // search skip options that cannot pass a beam without asking the model.
    WeightedBound weightedBound{};
    // The first English word (kNoWord for none) and the model's bound on its
    // score, kept here so that most refusals never look into the phrase.
    WordIndex firstWord = kNoWord;
    float firstWordBound = 0.0f;
};

class FutureCostTable {
public:
    explicit FutureCostTable(std::size_t tokens);
    float entry(std::size_t first, std::size_t last) const { return entries_[first * tokens_ + last]; }
    // Keeps the larger of the entry and value.
    void offer(std::size_t first, std::size_t last, float value);
    // Lets every span take the best split into two spans.
    void combineSplits();
    // Sum of the entries of the maximal runs of untranslated tokens, left to right.
    float cost(CoverageView coverage) const;
    // The cost once the untranslated tokens first..last, which lie in one of
    // the runs, are translated as well.
    float costWith(const UntranslatedRuns& runs, std::size_t first, std::size_t last) const;

private:
    std::size_t tokens_;
    std::vector<float> entries_;
};

class OptionGrid {
public:
    // Looks up every span of up to the maximum phrase length; a token without
    // a one-token entry also gets itself as an option.
    OptionGrid(const std::vector<std::string>& tokens, lexicon::PhraseDictionaryTree& table,
               const LanguageModelSRI& lm);

    std::size_t tokenCount() const { return tokens_; }
    const std::vector<PhraseOption>& options(std::size_t start, std::size_t length) const;
    // The same options by falling weightedBound (list order among equals):
    // once one cannot pass a beam, none of the rest can.
    const std::vector<const PhraseOption*>& optionsByBound(std::size_t start, std::size_t length) const;
    // The largest value and magnitude of weightedBound among the span's options.
    const WeightedBound& weightedBound(std::size_t start, std::size_t length) const;
    const FutureCostTable& futureCosts() const { return futureCosts_; }

private:
    std::vector<PhraseOption>& list(std::size_t start, std::size_t length);
    void keep(PhraseOption option);

    std::size_t tokens_;
    std::vector<std::vector<PhraseOption>> lists_;  // by start, then length - 1
    std::vector<std::vector<const PhraseOption*>> byBound_;  // likewise
    std::vector<WeightedBound> bounds_;             // likewise
    FutureCostTable futureCosts_;
};

// The option with its word count, future score, inner language-model score,
// weighted bound and first word filled in.
PhraseOption scored(PhraseOption option, const LanguageModelSRI& lm);

// At most the per-span limit of options, those of the best future scores
// (the earlier among equals), in their original order.
std::vector<PhraseOption> bestOptions(std::vector<PhraseOption> span);

// The sentence's tokens: maximal runs of bytes other than space and tab.
std::vector<std::string> splitSentence(std::string_view sentence);

}  // namespace qelto
