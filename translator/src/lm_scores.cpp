/*
 * Splits the trigram score of an output between what a phrase settles by itself and what depends
 * on the words before it. The inner sum of phraseLmScores covers the third word onwards, and
 * boundaryLmScore covers the first two words and the sentence end, so adding these two counts each
 * word once. The end returned for one phrase is the before of the next, which lets an output grow
 * without rescoring earlier words.
 */
#include "lm_scores.h"

#include <algorithm>

namespace qelto {

EnglishPhrase::EnglishPhrase(std::vector<std::string> w, const LanguageModelSRI& lm) : words(std::move(w)) {
    indices.reserve(words.size());
    // Reads words, since w has already been moved from.
    for (const auto& word : words) indices.push_back(lm.lookup(word));
    // Writing i + 1 < size rather than i < size - 1 keeps an empty phrase from wrapping the
    // unsigned size.
    for (std::size_t i = 0; i + 1 < indices.size(); ++i) pairs.push_back(lm.bigram(indices[i], indices[i + 1]));
    if (!indices.empty()) endPair = lm.bigram(indices.back(), ArpaBackoffModel::kSentenceEnd);
}

// For four words, full adds a unigram, a bigram and two trigram scores, while inner holds just the
// two trigrams.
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

// The first two positions have "<s>" in their context and are scored plainly;
// later ones reuse the bigram positions known from the output and the phrase.
FirstWordScore firstWordScore(const LanguageModelSRI& lm, const OutputEnd& before, WordIndex word) {
    const std::int32_t a = before.length;
    FirstWordScore first;
    // Also needed when a is 1, where this score makes no use of it: boundaryLmScore takes it as
    // context for the second word or "</s>".
    if (a >= 1) first.join = lm.bigram(before.last.index, word);
    if (a == 0)
        first.score = lm.score(word, ArpaBackoffModel::kSentenceStart);
    else if (a == 1)
        first.score = lm.score(word, before.last.index, ArpaBackoffModel::kSentenceStart);
    else
        first.score = lm.scoreAfter(word, before.last.index, first.join, before.lastPair);
    return first;
}

FirstWordScore firstWordScore(const LanguageModelSRI& lm, const OutputEnd& before, const EnglishPhrase& phrase) {
    if (phrase.indices.empty()) return {};
    return firstWordScore(lm, before, phrase.indices[0]);
}

BoundaryLmScore boundaryLmScore(const LanguageModelSRI& lm, const OutputEnd& before,
                                const EnglishPhrase& phrase, bool complete) {
    return boundaryLmScore(lm, before, phrase, complete, firstWordScore(lm, before, phrase));
}

BoundaryLmScore boundaryLmScore(const LanguageModelSRI& lm, const OutputEnd& before, const EnglishPhrase& phrase,
                                bool complete, const FirstWordScore& first) {
    const std::int32_t a = before.length;
    const auto m = static_cast<std::int32_t>(phrase.words.size());
    // Position of the output's last word, counted from 0: a = 3 and m = 2 give b = 4 and a new
    // length of 5; with no words at all it is -1.
    const std::int32_t b = a + m - 1;
    const auto& w = phrase.indices;
    const std::uint32_t join = first.join;

    BoundaryLmScore result;
    result.score = first.score;
    if (m >= 2) {
        if (a == 0)
            result.score += lm.score(w[1], w[0], ArpaBackoffModel::kSentenceStart);
        else
            result.score += lm.scoreAfter(w[1], w[0], phrase.pairs[0], join);
    }
    // With b at least 1, a one-word phrase has a word before it, so join was looked up, and an
    // empty phrase follows at least two words, so before.lastPair is set.
    if (complete && b >= 1) {
        if (m >= 2)
            result.score += lm.scoreAfter(ArpaBackoffModel::kSentenceEnd, w[m - 1], phrase.endPair, phrase.pairs[m - 2]);
        else if (m == 1)
            result.score += lm.scoreAfter(ArpaBackoffModel::kSentenceEnd, w[0], phrase.endPair, join);
        else
            result.score += lm.scoreAfter(ArpaBackoffModel::kSentenceEnd, before.last.index,
                                          lm.bigram(before.last.index, ArpaBackoffModel::kSentenceEnd),
                                          before.lastPair);
    }

    result.end = before;
    result.end.length = b + 1;
    if (m >= 2) {
        result.end.beforeLast = {&phrase.words[m - 2], w[m - 2]};
        result.end.lastPair = phrase.pairs[m - 2];
    } else if (m == 1) {
        // The old last word moves back one place; after an empty output its text is null, which
        // lmContextKey avoids by testing the length.
        result.end.beforeLast = before.last;
        result.end.lastPair = join;
    }
    if (m >= 1) result.end.last = {&phrase.words[m - 1], w[m - 1]};
    return result;
}

std::string LmContextKey::text() const { return std::string(first) + std::string(second); }

// Walks both parts as one string, so "ab" + "c" equals "a" + "bc"; a proper prefix sorts first.
int compare(const LmContextKey& a, const LmContextKey& b) {
    const std::size_t sizeA = a.first.size() + a.second.size();
    const std::size_t sizeB = b.first.size() + b.second.size();
    const auto at = [](const LmContextKey& k, std::size_t i) {
        return static_cast<unsigned char>(i < k.first.size() ? k.first[i] : k.second[i - k.first.size()]);
    };
    for (std::size_t i = 0; i < std::min(sizeA, sizeB); ++i)
        if (at(a, i) != at(b, i)) return at(a, i) < at(b, i) ? -1 : 1;
    return sizeA < sizeB ? -1 : sizeA > sizeB ? 1 : 0;
}

bool operator==(const LmContextKey& a, const LmContextKey& b) {
    return a.first.size() + a.second.size() == b.first.size() + b.second.size() && compare(a, b) == 0;
}

// The views point into the phrases' words and last no longer than they do.
LmContextKey lmContextKey(const OutputEnd& end) {
    if (end.length == 0) return {};
    if (end.length == 1) return {*end.last.text, {}};
    return {*end.beforeLast.text, *end.last.text};
}

}  // namespace qelto
