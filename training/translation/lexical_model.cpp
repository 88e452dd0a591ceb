/*
 * Trains word translation probabilities by expectation maximisation. Each pass shares every
 * generated word out over the given words and the empty word, in proportion to the table of the
 * pass before, and the counts normalised per given word become the next table. The direction
 * functions only fill lists of pointers into the corpus, so the corpus must outlive them and its
 * pairs must not move meanwhile.
 */
#include "lexical_model.h"

#include <algorithm>

namespace translation {

double TranslationTable::probability(std::uint32_t e, std::uint32_t f) const {
    auto it = table_.find(key(e, f));
    // Stored values below the floor are raised as well, so the result is always positive and a sum
    // of them can be a divisor.
    return it == table_.end() ? kFloor : std::max(it->second, kFloor);
}

void TranslationCounts::add(std::uint32_t e, std::uint32_t f, double count) {
    counts_[(std::uint64_t{e} << 32) | f] += count;
    totals_[e] += count;
}

TranslationTable TranslationCounts::normalised() const {
    TranslationTable table;
    for (const auto& [key, count] : counts_) {
        const auto e = static_cast<std::uint32_t>(key >> 32);
        // add() raises the total of e with every count, so at() finds an entry for each key.
        table.set(e, static_cast<std::uint32_t>(key & 0xFFFFFFFFu), count / totals_.at(e));
    }
    return table;
}

TranslationTable trainLexicalModel(const std::vector<DirectedPair>& pairs, int iterations) {
    TranslationTable table;  // empty: every t(f | e) is the floor, a uniform start
    std::vector<double> weights;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        TranslationCounts counts;
        for (const DirectedPair& pair : pairs) {
            const WordIds& given = *pair.given;
            weights.resize(given.size() + 1);
            for (std::uint32_t f : *pair.generated) {
                // The empty word's weight sits in the extra slot after the given words. With three
                // given words and an empty table all four weights are 1e-7, so each word receives
                // a count of 0.25.
                double sum = weights[given.size()] = table.probability(kEmptyWord, f);
                for (std::size_t i = 0; i < given.size(); ++i) sum += weights[i] = table.probability(given[i], f);
                for (std::size_t i = 0; i < given.size(); ++i) counts.add(given[i], f, weights[i] / sum);
                counts.add(kEmptyWord, f, weights[given.size()] / sum);
            }
        }
        // Replaced only after the whole pass, so that all pairs of one pass are weighed by the
        // same table.
        table = counts.normalised();
    }
    return table;
}

std::vector<DirectedPair> sourceToTarget(const ParallelCorpus& corpus) {
    std::vector<DirectedPair> pairs;
    for (const SentencePair& pair : corpus.pairs) pairs.push_back({&pair.source, &pair.target});
    return pairs;
}

std::vector<DirectedPair> targetToSource(const ParallelCorpus& corpus) {
    std::vector<DirectedPair> pairs;
    for (const SentencePair& pair : corpus.pairs) pairs.push_back({&pair.target, &pair.source});
    return pairs;
}

}  // namespace translation
