/*
 * Accumulates weighted link counts between words, reads them as relative frequencies in both
 * directions, and multiplies these into the lexical weights of a phrase pair. The frequencies are
 * computed from the current counts at each query, so all sentences should be added before phrases
 * are weighed. The two phrase functions group the links by the words of one side and share one
 * product, which a lambda points in the right direction.
 */
#include "lexical_weights.h"

#include <algorithm>

namespace translation {

void LexicalWeights::addSentence(const SentencePair& pair, const Alignment& alignment, double weight) {
    std::vector<bool> sourceLinked(pair.source.size(), false), targetLinked(pair.target.size(), false);
    // One link feeds both maps and both totals; the counts that share a given word therefore add
    // up to that word's total, which ratio() relies on.
    auto link = [&](std::uint32_t s, std::uint32_t t) {
        links_[key(s, t)] += weight;
        reversed_[key(t, s)] += weight;
        sourceTotals_[s] += weight;
        targetTotals_[t] += weight;
    };
    // Positions index the sentence directly and are not checked, so the alignment must belong to
    // this very pair.
    for (const auto& [s, t] : alignment) {
        link(pair.source[static_cast<std::size_t>(s)], pair.target[static_cast<std::size_t>(t)]);
        sourceLinked[static_cast<std::size_t>(s)] = targetLinked[static_cast<std::size_t>(t)] = true;
    }
    // An unlinked source word raises the total of the empty word on the target side, which is what
    // sourceGivenTarget() divides by when the given word is kEmptyWord. The loop after this one
    // does the same for the other direction.
    for (std::size_t s = 0; s < pair.source.size(); ++s)
        if (!sourceLinked[s]) link(pair.source[s], kEmptyWord);
    for (std::size_t t = 0; t < pair.target.size(); ++t)
        if (!targetLinked[t]) link(kEmptyWord, pair.target[t]);
}

double LexicalWeights::ratio(const std::unordered_map<std::uint64_t, double>& links,
                             const std::unordered_map<std::uint32_t, double>& totals, std::uint32_t given,
                             std::uint32_t word) {
    auto total = totals.find(given);
    auto count = links.find(key(given, word));
    // A given word never counted and a pair never linked both end at the floor, so a single
    // unknown pair does not turn a whole product into zero.
    if (total == totals.end() || count == links.end()) return kFloor;
    // With unit weights, a word linked three times to one word and once to another gives 0.75 and
    // 0.25.
    return std::max(count->second / total->second, kFloor);
}

double LexicalWeights::targetGivenSource(std::uint32_t source, std::uint32_t target) const {
    return ratio(links_, sourceTotals_, source, target);
}

double LexicalWeights::sourceGivenTarget(std::uint32_t target, std::uint32_t source) const {
    return ratio(reversed_, targetTotals_, target, source);
}

namespace {

// Product over one side's words of the mean weight of their links, or of the
// empty word's weight for an unlinked word; weight(other word, word).
template <typename Weight>
double lexicalWeight(const WordIds& words, int start, const WordIds& others, int otherStart,
                     const std::vector<std::vector<int>>& linksOf, Weight weight) {
    // The number of entries in linksOf sets the phrase length; words and others are whole
    // sentences, entered at the start offsets.
    double product = 1.0;
    for (std::size_t k = 0; k < linksOf.size(); ++k) {
        const std::uint32_t word = words[static_cast<std::size_t>(start) + k];
        if (linksOf[k].empty()) {
            product *= weight(kEmptyWord, word);
            continue;
        }
        double sum = 0;
        // Link positions are relative to the phrase, hence the shift by otherStart. A word with
        // two links of 0.5 and 0.1 contributes 0.3; a following unlinked word of weight 0.2 brings
        // the product to 0.06.
        for (int other : linksOf[k]) sum += weight(others[static_cast<std::size_t>(otherStart + other)], word);
        product *= sum / static_cast<double>(linksOf[k].size());
    }
    return product;
}

}  // namespace

double targetLexicalWeight(const PhraseInstance& phrase, const LexicalWeights& weights) {
    // Span ends are inclusive, hence the one added: a span from 4 to 6 has three words.
    std::vector<std::vector<int>> linksOf(static_cast<std::size_t>(phrase.targetEnd - phrase.targetStart + 1));
    for (const auto& [s, t] : phrase.links) linksOf[static_cast<std::size_t>(t)].push_back(s);
    return lexicalWeight(phrase.pair->target, phrase.targetStart, phrase.pair->source, phrase.sourceStart, linksOf,
                         [&](std::uint32_t source, std::uint32_t target) { return weights.targetGivenSource(source, target); });
}

double sourceLexicalWeight(const PhraseInstance& phrase, const LexicalWeights& weights) {
    std::vector<std::vector<int>> linksOf(static_cast<std::size_t>(phrase.sourceEnd - phrase.sourceStart + 1));
    for (const auto& [s, t] : phrase.links) linksOf[static_cast<std::size_t>(s)].push_back(t);
    return lexicalWeight(phrase.pair->source, phrase.sourceStart, phrase.pair->target, phrase.targetStart, linksOf,
                         [&](std::uint32_t target, std::uint32_t source) { return weights.sourceGivenTarget(target, source); });
}

}  // namespace translation
