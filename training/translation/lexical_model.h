// The lexical translation model t(f | e) that generates every word of one
// side from a word of the other side or from the empty word, trained by EM.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "parallel_corpus.h"

namespace translation {

inline constexpr std::uint32_t kEmptyWord = 0xFFFFFFFFu;

// One sentence pair seen from one direction: `given` generates `generated`.
struct DirectedPair {
    const WordIds* given;
    const WordIds* generated;
};

class TranslationTable {
public:
    // t(f | e), with the floor for pairs never seen together.
    double probability(std::uint32_t e, std::uint32_t f) const;
    void set(std::uint32_t e, std::uint32_t f, double p) { table_[key(e, f)] = p; }

    static constexpr double kFloor = 1e-7;

private:
    static std::uint64_t key(std::uint32_t e, std::uint32_t f) { return (std::uint64_t{e} << 32) | f; }
    std::unordered_map<std::uint64_t, double> table_;
};

// Expected counts c(e, f) gathered during one EM pass, normalised per e.
class TranslationCounts {
public:
    void add(std::uint32_t e, std::uint32_t f, double count);
    TranslationTable normalised() const;

private:
    std::unordered_map<std::uint64_t, double> counts_;
    std::unordered_map<std::uint32_t, double> totals_;
};

// IBM model 1: starts uniform, every iteration one EM pass over the pairs.
TranslationTable trainLexicalModel(const std::vector<DirectedPair>& pairs, int iterations);

// Both directions of the corpus: source generates target, or target generates source.
std::vector<DirectedPair> sourceToTarget(const ParallelCorpus& corpus);
std::vector<DirectedPair> targetToSource(const ParallelCorpus& corpus);

}  // namespace translation
