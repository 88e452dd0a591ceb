// Generated models of realistic size for the benchmark, used when no real
// models are at hand: a Zipf-distributed English trigram model and a phrase
// table whose frequent source tokens have many candidates.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace qelto::bench {

struct SyntheticSizes {
    std::size_t englishWords = 50000;
    std::size_t bigrams = 1500000;
    std::size_t trigrams = 3000000;
    std::size_t sourceTokens = 8000;
    std::size_t multiTokenPhrases = 200000;
    std::size_t maxCandidates = 150;  // of the most frequent source tokens
};

// Draws indices 0..n-1 with probability proportional to 1 / (index + 1).
class ZipfDraw {
public:
    explicit ZipfDraw(std::size_t n);
    std::size_t operator()(std::mt19937& random) const;

private:
    std::vector<double> cumulative_;
};

void writeSyntheticArpa(const std::string& path, const SyntheticSizes& sizes);
void writeSyntheticPhraseTable(const std::string& path, const SyntheticSizes& sizes);
// Sentences of tokens drawn like the phrase table's source tokens.
std::vector<std::string> syntheticSentences(const SyntheticSizes& sizes, std::size_t count, std::size_t length,
                                            unsigned seed);

}  // namespace qelto::bench
