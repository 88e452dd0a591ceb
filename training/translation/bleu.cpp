/*
 * Scores a corpus by pooling clipped n-gram matches and totals over all sentence pairs and
 * dividing only at the end, so the result is not an average of sentence scores. The four pooled
 * precisions are joined as a geometric mean and scaled by the brevity penalty.
 */
#include "bleu.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace translation {

namespace {

constexpr std::size_t kMaxOrder = 4;

std::map<Tokens, std::size_t> ngramCounts(const Tokens& words, std::size_t n) {
    std::map<Tokens, std::size_t> counts;
    // Comparing i + n with the size avoids an unsigned subtraction that would wrap. A sentence
    // shorter than n gives an empty map.
    for (std::size_t i = 0; i + n <= words.size(); ++i) ++counts[Tokens(words.begin() + i, words.begin() + i + n)];
    return counts;
}

}  // namespace

BleuScore corpusBleu(const std::vector<Tokens>& references, const std::vector<Tokens>& hypotheses) {
    if (references.size() != hypotheses.size()) throw std::invalid_argument("references and hypotheses differ in number");
    std::array<double, kMaxOrder> matched{}, total{};
    BleuScore score;
    for (std::size_t k = 0; k < references.size(); ++k) {
        score.referenceLength += references[k].size();
        score.hypothesisLength += hypotheses[k].size();
        for (std::size_t n = 1; n <= kMaxOrder; ++n) {
            const auto reference = ngramCounts(references[k], n);
            for (const auto& [ngram, count] : ngramCounts(hypotheses[k], n)) {
                auto found = reference.find(ngram);
                // Clipping stops repetition from paying: "the the the" against a reference with
                // one "the" matches 1 of 3.
                if (found != reference.end()) matched[n - 1] += static_cast<double>(std::min(count, found->second));
                total[n - 1] += static_cast<double>(count);
            }
        }
    }
    double logSum = 0;
    bool anyZero = false;
    for (std::size_t n = 0; n < kMaxOrder; ++n) {
        score.precisions[n] = total[n] > 0 ? matched[n] / total[n] : 0.0;
        // A zero precision has no logarithm, so it is only flagged and makes the whole score 0.
        if (score.precisions[n] == 0) anyZero = true;
        else logSum += std::log(score.precisions[n]) / kMaxOrder;
    }
    const double c = static_cast<double>(score.hypothesisLength), r = static_cast<double>(score.referenceLength);
    // With 8 words against 10 the penalty is exp(1 - 10/8), about 0.78. An empty hypothesis side
    // is caught before the division by c.
    score.brevityPenalty = c >= r ? 1.0 : c > 0 ? std::exp(1.0 - r / c) : 0.0;
    score.bleu = anyZero ? 0.0 : 100.0 * score.brevityPenalty * std::exp(logSum);
    return score;
}

}  // namespace translation
