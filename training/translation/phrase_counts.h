// How often each phrase pair was extracted, with its best lexical weights,
// and the five scores of the table computed from those counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "parallel_corpus.h"

namespace translation {

// phi(f | e), lex(f | e), phi(e | f), lex(e | f), phrase penalty; f is the
// Chinese source phrase, e the English target phrase.
using PhraseScores = std::array<double, 5>;
inline constexpr std::size_t kTargetGivenSource = 2;  // phi(e | f), by which candidates are ranked

struct ScoreOptions {
    double phrasePenalty = 1.0;    // the constant fifth score
    std::size_t maxCandidates = 20;
    // Taken from every sighting before the relative frequencies (from a
    // fractional sighting in proportion), so that pairs seen once weigh less.
    double discount = 0.0;
};

struct ScoredCandidate {
    std::uint32_t target;  // phrase id
    PhraseScores scores;
};

struct ScoredSource {
    std::uint32_t source;  // phrase id
    std::vector<ScoredCandidate> candidates;  // best phi(e | f) first
};

class PhraseCounts {
public:
    // One sighting of the pair, worth `count`; the lexical weights of the pair
    // are the best of its sightings.
    void add(const WordIds& source, const WordIds& target, double count, double targetLex, double sourceLex);

    bool hasSource(const WordIds& source) const { return sources_.ids.count(Phrases::key(source)) > 0; }
    const WordIds& sourcePhrase(std::uint32_t id) const { return sources_.phrases[id]; }
    const WordIds& targetPhrase(std::uint32_t id) const { return targets_.phrases[id]; }
    std::size_t pairCount() const { return pairs_.size(); }

    // Every source phrase with its best maxCandidates candidates by phi(e | f),
    // ties broken by phi(f | e) and then by target phrase id; sources in id order.
    std::vector<ScoredSource> score(const ScoreOptions& options) const;

private:
    struct Phrases {
        std::vector<WordIds> phrases;
        std::vector<double> counts;
        std::unordered_map<std::string, std::uint32_t> ids;
        std::uint32_t intern(const WordIds& phrase);
        static std::string key(const WordIds& phrase);
    };
    struct PairStats {
        double count = 0, targetLex = 0, sourceLex = 0;
    };

    Phrases sources_, targets_;
    std::unordered_map<std::uint64_t, PairStats> pairs_;  // keyed (source id, target id)
};

}  // namespace translation
