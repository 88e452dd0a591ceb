// The engine's English trigram model: natural-log scores of lower-cased words.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "arpa_model.h"

namespace qelto {

class LanguageModelSRI {
public:
    virtual ~LanguageModelSRI() = default;

    // Reads the ARPA file at path, through its binary cache when that is newer;
    // writes the cache after a whole read of the text. Ends the process with
    // status 1 when the file cannot be opened. A malformed file keeps what was
    // read before the fault.
    bool loadModel(const std::string& path);

    virtual float unigramScore(const std::string& w) const;
    virtual float bigramScore(const std::string& w1, const std::string& w2) const;
    virtual float trigramScore(const std::string& w1, const std::string& w2, const std::string& w3) const;

    // Index of the lower-cased word; the unknown index when the model lacks it.
    WordIndex lookup(std::string_view word) const;
    WordIndex unknownIndex() const { return ArpaBackoffModel::kUnknown; }
    // ln P(word | previous, beforePrevious), at least -100.
    float score(WordIndex word, WordIndex previous = kNoWord, WordIndex beforePrevious = kNoWord) const;
    // No score exceeds this.
    float scoreBound() const { return scoreBound_; }

    const ArpaBackoffModel& model() const { return model_; }

private:
    float lookupScore(WordIndex word, WordIndex previous, WordIndex beforePrevious) const;

    // The search asks the same few thousand questions over and over; a
    // direct-mapped table of recent answers saves most of the lookups.
    struct RecentScore {
        std::uint64_t key = ~std::uint64_t{0};
        float score = 0.0f;
    };
    static constexpr int kRecentBits = 18;
    static constexpr std::size_t kRecentScores = std::size_t{1} << kRecentBits;

    ArpaBackoffModel model_;
    float scoreBound_ = -100.0f;
    std::unique_ptr<std::array<RecentScore, kRecentScores>> recent_ =
        std::make_unique<std::array<RecentScore, kRecentScores>>();
};

}  // namespace qelto
