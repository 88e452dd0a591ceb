// Language-model scores of a target phrase alone and of a phrase appended to a
// partial translation; together they score the whole output as a trigram chain.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language_model.h"

namespace qelto {

// English words with their model indices and the model's positions of their
// bigrams, looked up once per phrase option.
struct EnglishPhrase {
    EnglishPhrase(std::vector<std::string> words, const LanguageModelSRI& lm);
    std::vector<std::string> words;
    std::vector<WordIndex> indices;
    std::vector<std::uint32_t> pairs;        // bigram of words i and i + 1
    std::uint32_t endPair = kNoWord;         // bigram of the last word and "</s>"
};

struct LmWord {
    const std::string* text = nullptr;
    WordIndex index = kNoWord;
};

// What the next phrase's scoring needs to know of the output before it; it
// points into the phrases' words, which must outlive it.
struct OutputEnd {
    std::int32_t length = 0;  // number of English words so far
    LmWord beforeLast, last;
    std::uint32_t lastPair = kNoWord;  // the model's bigram of beforeLast and last
};

struct PhraseLmScores {
    float full = 0.0f;   // every word, with as much of the phrase as context as it has
    float inner = 0.0f;  // only the words that have two words of context inside the phrase
};

struct BoundaryLmScore {
    float score = 0.0f;
    OutputEnd end;
};

// The output's last word, or its last two words with nothing between them,
// kept as its two parts; compared as the bytes of the whole, unsigned.
struct LmContextKey {
    std::string_view first, second;
    std::string text() const;
};
int compare(const LmContextKey& a, const LmContextKey& b);
bool operator==(const LmContextKey& a, const LmContextKey& b);

LmContextKey lmContextKey(const OutputEnd& end);

PhraseLmScores phraseLmScores(const LanguageModelSRI& lm, const EnglishPhrase& phrase);

// The first of the boundary scores: the phrase's first word after the output
// that ends as before describes; nothing for a phrase without words.
struct FirstWordScore {
    float score = 0.0f;
    std::uint32_t join = kNoWord;  // the model's bigram of the output's last word and the phrase's first
};
FirstWordScore firstWordScore(const LanguageModelSRI& lm, const OutputEnd& before, const EnglishPhrase& phrase);
// The same for the phrase's first word, given.
FirstWordScore firstWordScore(const LanguageModelSRI& lm, const OutputEnd& before, WordIndex word);

// Scores the first two words of phrase after the output that ends as before
// describes (with "<s>" before the first word), and "</s>" after the last word
// once the translation is complete. An output of one word gets no "</s>"
// score, and neither does an output without words.
BoundaryLmScore boundaryLmScore(const LanguageModelSRI& lm, const OutputEnd& before,
                                const EnglishPhrase& phrase, bool complete);
// The same, with the first score known, so that a caller may look at it before the rest is worked out.
BoundaryLmScore boundaryLmScore(const LanguageModelSRI& lm, const OutputEnd& before, const EnglishPhrase& phrase,
                                bool complete, const FirstWordScore& first);

}  // namespace qelto
