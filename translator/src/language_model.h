// The engine's English trigram model: natural-log scores of lower-cased words.
#pragma once

#include <cstdint>
#include <vector>
#include <string>
#include <string_view>

#include "arpa_model.h"

namespace qelto {

struct RecentBigrams;

class LanguageModelSRI {
public:
    LanguageModelSRI();
    virtual ~LanguageModelSRI() = default;

    // Reads the ARPA file at path, through its binary cache when that was
    // made from the same text; writes the cache after a whole read of the
    // text. Ends the process with status 1 when the file cannot be opened.
    // A malformed file, or one that does not match its checksum file, leaves
    // the model empty and returns false with "path: what is wrong" in problem,
    // or on standard error without it.
    bool loadModel(const std::string& path, std::string* problem = nullptr);

    virtual float unigramScore(const std::string& w) const;
    virtual float bigramScore(const std::string& w1, const std::string& w2) const;
    virtual float trigramScore(const std::string& w1, const std::string& w2, const std::string& w3) const;

    // Index of the lower-cased word; the unknown index when the model lacks it.
    WordIndex lookup(std::string_view word) const;
    // ln P(word | previous, beforePrevious), at least -100.
    float score(WordIndex word, WordIndex previous = kNoWord, WordIndex beforePrevious = kNoWord) const;
    // score from bigram positions looked up by the caller (see ArpaBackoffModel).
    float scoreAfter(WordIndex word, WordIndex previous, std::uint32_t pair, std::uint32_t context) const;
    std::uint32_t bigram(WordIndex first, WordIndex second) const;
    // No score exceeds this.
    float scoreBound() const { return scoreBound_; }
    // No score of the word, in any context, exceeds this.
    float wordBound(WordIndex word) const { return wordBounds_[word]; }

    const ArpaBackoffModel& model() const { return model_; }

private:
    // This thread's recent bigrams of this model.
    RecentBigrams& recent() const;

    ArpaBackoffModel model_;
    float scoreBound_ = -100.0f;
    std::vector<float> wordBounds_ = std::vector<float>(3, -100.0f);  // the boundary words and the unknown word
    // Tells the answers recently given on a thread which model they belong to.
    std::uint64_t generation_;
};

}  // namespace qelto
