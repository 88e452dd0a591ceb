/*
 * Interns source and target phrases as dense ids, sums the counts per phrase and per pair, and
 * turns them into ranked candidate lists. add() updates both totals together with the pair, so
 * score() can divide one by the other without a further pass.
 */
#include "phrase_counts.h"

#include <algorithm>

namespace translation {

std::string PhraseCounts::Phrases::key(const WordIds& phrase) {
    // The raw bytes of the ids serve as the key; every id has the same width, so different phrases
    // cannot share one.
    return std::string(reinterpret_cast<const char*>(phrase.data()), phrase.size() * sizeof(std::uint32_t));
}

std::uint32_t PhraseCounts::Phrases::intern(const WordIds& phrase) {
    auto [it, added] = ids.try_emplace(key(phrase), static_cast<std::uint32_t>(phrases.size()));
    if (added) {
        phrases.push_back(phrase);
        counts.push_back(0);
    }
    return it->second;
}

void PhraseCounts::add(const WordIds& source, const WordIds& target, double count, double targetLex, double sourceLex) {
    const std::uint32_t s = sources_.intern(source), t = targets_.intern(target);
    sources_.counts[s] += count;
    targets_.counts[t] += count;
    PairStats& stats = pairs_[(std::uint64_t{s} << 32) | t];
    stats.count += count;
    stats.targetLex = std::max(stats.targetLex, targetLex);
    stats.sourceLex = std::max(stats.sourceLex, sourceLex);
}

std::vector<ScoredSource> PhraseCounts::score(const ScoreOptions& options) const {
    std::vector<ScoredSource> table(sources_.phrases.size());
    std::vector<std::vector<double>> counts(sources_.phrases.size());
    // Phrase ids are dense, so the index in the table is the source id itself.
    for (std::uint32_t s = 0; s < table.size(); ++s) table[s].source = s;
    for (const auto& [key, stats] : pairs_) {
        const auto s = static_cast<std::uint32_t>(key >> 32), t = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
        // With a discount of 0.5, a count of 3 becomes 2.5 and a count of 0.4 becomes 0.2. The
        // totals stay undiscounted, so the frequencies of a discounted source sum to less than 1.
        const double count = stats.count - options.discount * std::min(stats.count, 1.0);
        table[s].candidates.push_back({t, {count / targets_.counts[t], stats.sourceLex, count / sources_.counts[s],
                                           stats.targetLex, options.phrasePenalty}});
    }
    for (ScoredSource& source : table) {
        auto better = [&](const ScoredCandidate& a, const ScoredCandidate& b) {
            if (a.scores[kTargetGivenSource] != b.scores[kTargetGivenSource])
                return a.scores[kTargetGivenSource] > b.scores[kTargetGivenSource];
            if (a.scores[0] != b.scores[0]) return a.scores[0] > b.scores[0];
            // A target id occurs once per source, so this last tie-break makes the order
            // independent of the hash map's iteration order.
            return a.target < b.target;
        };
        std::sort(source.candidates.begin(), source.candidates.end(), better);
        if (source.candidates.size() > options.maxCandidates) source.candidates.resize(options.maxCandidates);
    }
    return table;
}

}  // namespace translation
