#include "lm_scores.h"

#include <algorithm>

namespace qelto {

EnglishPhrase::EnglishPhrase(std::vector<std::string> w, const LanguageModelSRI& lm) : words(std::move(w)) {
    indices.reserve(words.size());
    for (const auto& word : words) indices.push_back(lm.lookup(word));
}

PhraseLmScores phraseLmScores(const LanguageModelSRI& lm, const EnglishPhrase& phrase) {
    const auto& w = phrase.indices;
    PhraseLmScores scores;
    if (w.size() >= 1) scores.full += lm.score(w[0]);
    if (w.size() >= 2) scores.full += lm.score(w[1], w[0]);
    for (std::size_t i = 2; i < w.size(); ++i) {
        const float trigram = lm.score(w[i], w[i - 1], w[i - 2]);
        scores.full += trigram;
        scores.inner += trigram;
    }
    return scores;
}

namespace {

// How many scores boundaryLmScore adds: one for each of the phrase's first two
// words, and one for "</s>" once complete after at least two words.
int boundaryTermCount(const OutputEnd& before, const EnglishPhrase& phrase, bool complete) {
    const auto words = static_cast<std::int32_t>(phrase.words.size());
    const std::int32_t last = before.length + words - 1;
    return std::min(words, 2) + (complete && last >= 1 ? 1 : 0);
}

}  // namespace

float boundaryLmScoreBound(const LanguageModelSRI& lm, const OutputEnd& before, const EnglishPhrase& phrase,
                           bool complete) {
    float bound = 0.0f;
    for (int i = boundaryTermCount(before, phrase, complete); i > 0; --i) bound += lm.scoreBound();
    return bound;
}

BoundaryLmScore boundaryLmScore(const LanguageModelSRI& lm, const OutputEnd& before,
                                const EnglishPhrase& phrase, bool complete) {
    const std::int32_t a = before.length;
    const std::int32_t b = a + static_cast<std::int32_t>(phrase.words.size()) - 1;
    const auto wordAt = [&](std::int32_t p) -> LmWord {
        if (p == a - 1) return before.last;
        if (p == a - 2) return before.beforeLast;
        const auto i = static_cast<std::size_t>(p - a);
        return {&phrase.words[i], phrase.indices[i]};
    };

    BoundaryLmScore result;
    for (std::int32_t p = a; p <= std::min(a + 1, b); ++p) {
        const WordIndex word = wordAt(p).index;
        if (p == 0)
            result.score += lm.score(word, ArpaBackoffModel::kSentenceStart);
        else if (p == 1)
            result.score += lm.score(word, wordAt(0).index, ArpaBackoffModel::kSentenceStart);
        else
            result.score += lm.score(word, wordAt(p - 1).index, wordAt(p - 2).index);
    }
    if (complete && b >= 1)
        result.score += lm.score(ArpaBackoffModel::kSentenceEnd, wordAt(b).index, wordAt(b - 1).index);

    result.end.length = b + 1;
    if (b >= 0) result.end.last = wordAt(b);
    if (b >= 1) result.end.beforeLast = wordAt(b - 1);
    return result;
}

std::string lmContextKey(const OutputEnd& end) {
    if (end.length == 0) return {};
    if (end.length == 1) return *end.last.text;
    return *end.beforeLast.text + *end.last.text;
}

}  // namespace qelto
