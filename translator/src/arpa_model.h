// Order-3 back-off n-gram model read from an ARPA file.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qelto {

using WordIndex = std::uint32_t;
inline constexpr WordIndex kNoWord = 0xFFFFFFFFu;

struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A log10 probability or back-off weight the model can add up without
// overflow: minus infinity (log 0) or a finite value of sensible size.
inline bool isUsableLogValue(float v) {
    return v == -std::numeric_limits<float>::infinity() || (v >= -1e6f && v <= 1e6f);
}

// One n-gram as it appears in the file, before the model is arranged for lookup.
// Words are ordered oldest first; prob is log10 and NaN for a context that was
// never listed itself.
struct BigramEntry {
    WordIndex first, second;
    float prob, backoff;
};
struct TrigramEntry {
    WordIndex first, second, third;
    float prob;
};

// The vocabulary always holds the boundary words and the unknown-word token,
// so they have indices even when the file gives them no probability.
class ArpaBackoffModel {
public:
    static constexpr WordIndex kSentenceStart = 0;
    static constexpr WordIndex kSentenceEnd = 1;
    static constexpr WordIndex kUnknown = 2;

    ArpaBackoffModel();

    // Exact byte match; words the vocabulary lacks map to kUnknown.
    WordIndex wordIndex(std::string_view word) const;
    // Adds a word met in the file and returns its index.
    WordIndex addWord(std::string_view word);
    std::size_t vocabularySize() const { return words_.size(); }

    // log10 P(word | previous, beforePrevious), kNoWord for missing context;
    // minus infinity when the model gives the word no probability.
    float log10Prob(WordIndex word, WordIndex previous = kNoWord,
                    WordIndex beforePrevious = kNoWord) const;

    // Position of bigram (first, second) in the model, or kNoWord; lets a
    // caller that asks many questions in one context look its bigrams up once.
    std::uint32_t bigram(WordIndex first, WordIndex second) const { return findBigram(first, second); }
    // log10Prob with pair = bigram(previous, word) and context =
    // bigram(beforePrevious, previous), or kNoWord without beforePrevious.
    float log10ProbAfter(WordIndex word, WordIndex previous, std::uint32_t pair, std::uint32_t context) const;

    void setUnigram(WordIndex word, float prob, float backoff);
    // Arranges the collected n-grams for lookup; a later duplicate wins.
    void arrange(std::vector<BigramEntry> bigrams, std::vector<TrigramEntry> trigrams);

    // No log10Prob answer exceeds this; minus infinity for a model without probabilities.
    float upperBound() const;
    // For every word: no log10Prob answer for it exceeds its entry, whatever
    // the context.
    std::vector<float> wordUpperBounds() const;

    std::size_t bigramCount() const { return bigramWord_.size(); }
    std::size_t trigramCount() const { return trigramWord_.size(); }

private:
    friend class ArpaCache;

    // Index of bigram (first, second) in the bigram arrays, or kNoWord.
    std::uint32_t findBigram(WordIndex first, WordIndex second) const;
    std::uint32_t findTrigram(std::uint32_t bigram, WordIndex third) const;
    void rebuildIndex();

    std::vector<std::string> words_;
    std::unordered_map<std::string, WordIndex, TransparentHash, std::equal_to<>> index_;

    // Unigrams by word index (prob NaN when not listed); bigramBegin_ has one
    // more entry than words and delimits each word's bigrams, sorted by second word.
    std::vector<float> unigramProb_, unigramBackoff_;
    std::vector<std::uint32_t> bigramBegin_;
    // Bigrams; trigramBegin_ delimits each bigram's trigrams, sorted by third word.
    std::vector<WordIndex> bigramWord_;
    std::vector<float> bigramProb_, bigramBackoff_;
    std::vector<std::uint32_t> trigramBegin_;
    std::vector<WordIndex> trigramWord_;
    std::vector<float> trigramProb_;
};

}  // namespace qelto
