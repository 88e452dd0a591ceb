/*
 * Makes an ARPA trigram model, a phrase table and test sentences out of numbered words: w0, w1 and
 * so on for English, c0, c1 and so on for source tokens. A low number means a frequent word
 * throughout, because all three draw their words through the same rank-weighted table; sentences
 * therefore lean towards the tokens with the most candidates. Sentences fit a phrase table when
 * both are made from the same sizes. The random engines start from set seeds, so one build gives
 * the same data for the same sizes.
 */
#include "synthetic_models.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_set>

namespace qelto::bench {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The handle closes the file when it goes out of scope, which also writes out what fprintf has
// buffered.
File openForWriting(const std::string& path) { return File(std::fopen(path.c_str(), "w"), &std::fclose); }

std::string numbered(char prefix, std::size_t i) {
    std::string word(1, prefix);
    word += std::to_string(i);
    return word;
}
std::string englishWord(std::size_t i) { return numbered('w', i); }
std::string sourceToken(std::size_t i) { return numbered('c', i); }

void appendWord(std::string& line, const std::string& word) {
    if (!line.empty()) line += ' ';
    line += word;
}

float uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

}  // namespace

// Stores running sums of 1 / rank, not scaled to 1: for n = 3 they are 1, 1.5 and about 1.833.
ZipfDraw::ZipfDraw(std::size_t n) : cumulative_(n) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) cumulative_[i] = sum += 1.0 / static_cast<double>(i + 1);
}

// Finds the first running sum not below u: with n = 3, u = 1.2 gives index 1. Index 0 takes 1 /
// 1.833, about 55% of the draws. The table must have at least one entry.
std::size_t ZipfDraw::operator()(std::mt19937& random) const {
    const double u = std::uniform_real_distribution<double>(0.0, cumulative_.back())(random);
    return static_cast<std::size_t>(std::lower_bound(cumulative_.begin(), cumulative_.end(), u) -
                                    cumulative_.begin());
}

void writeSyntheticArpa(const std::string& path, const SyntheticSizes& sizes) {
    std::mt19937 random(1);
    const ZipfDraw word(sizes.englishWords);
    std::vector<std::pair<std::size_t, std::size_t>> bigrams;
    std::unordered_set<std::uint64_t> seen;
    // Repeats are drawn again until the count is met, so sizes.bigrams must not exceed
    // englishWords squared, or the loop would not end.
    while (bigrams.size() < sizes.bigrams) {
        const std::size_t a = word(random), b = word(random);
        // The first word fills the high 32 bits and the second the low ones, so (2, 5) and (5, 2)
        // differ; word numbers must stay below 2^32.
        if (seen.insert(std::uint64_t{a} << 32 | b).second) bigrams.emplace_back(a, b);
    }
    seen.clear();

    const auto file = openForWriting(path);
    std::FILE* out = file.get();
    // The + 3 is for <s>, </s> and <unk>, written just below; the header counts must match the
    // lines that follow.
    std::fprintf(out, "\\data\\\nngram 1=%zu\nngram 2=%zu\nngram 3=%zu\n\n\\1-grams:\n", sizes.englishWords + 3,
                 sizes.bigrams, sizes.trigrams);
    std::fprintf(out, "-99\t<s>\t-0.5\n-1.5\t</s>\n-4.5\t<unk>\n");
    // Log10 probabilities fall with rank: w0 gets -1, w9 gets -2 and w99 gets -3.
    for (std::size_t i = 0; i < sizes.englishWords; ++i)
        std::fprintf(out, "%.4f\t%s\t%.4f\n", -1.0 - std::log10(static_cast<double>(i + 1)), englishWord(i).c_str(),
                     uniform(random, -0.6f, -0.1f));
    std::fprintf(out, "\n\\2-grams:\n");
    for (const auto& [a, b] : bigrams)
        std::fprintf(out, "%.4f\t%s %s\t%.4f\n", uniform(random, -3.0f, -0.2f), englishWord(a).c_str(),
                     englishWord(b).c_str(), uniform(random, -0.5f, -0.05f));
    std::fprintf(out, "\n\\3-grams:\n");
    std::unordered_set<std::uint64_t> trigrams;
    std::size_t written = 0;
    while (written < sizes.trigrams) {
        // The first two words come from a bigram already written, so a trigram's history has its
        // own entry in the model.
        const auto& [a, b] = bigrams[word(random) % bigrams.size()];
        const std::size_t c = word(random);
        // Reads the three numbers as digits in base englishWords: in base 10, words 1, 2 and 3
        // would give 123. With 50000 words the largest key is about 1.25e14, well within 64 bits.
        const std::uint64_t key = (std::uint64_t{a} * sizes.englishWords + b) * sizes.englishWords + c;
        if (!trigrams.insert(key).second) continue;
        std::fprintf(out, "%.4f\t%s %s %s\n", uniform(random, -2.5f, -0.1f), englishWord(a).c_str(),
                     englishWord(b).c_str(), englishWord(c).c_str());
        ++written;
    }
    std::fprintf(out, "\n\\end\\\n");
}

void writeSyntheticPhraseTable(const std::string& path, const SyntheticSizes& sizes) {
    std::mt19937 random(2);
    const ZipfDraw token(sizes.sourceTokens);
    const ZipfDraw word(sizes.englishWords);
    // Sorted by source ids, so lines are grouped by phrase and by first token.
    std::map<std::vector<std::size_t>, int> phrases;
    // Each source token gets a phrase of its own. With a limit of 150, c0 has 150 candidates (2000
    // cut down), c19 has 100, and from c999 on it is 2.
    for (std::size_t i = 0; i < sizes.sourceTokens; ++i)
        phrases[{i}] = static_cast<int>(std::clamp<std::size_t>(2000 / (i + 1), 2, sizes.maxCandidates));
    // Adds phrases of two to four tokens. emplace leaves a phrase that is already there unchanged,
    // so a repeat does not grow the map and the loop draws again.
    while (phrases.size() < sizes.sourceTokens + sizes.multiTokenPhrases) {
        std::vector<std::size_t> source(2 + random() % 3);
        for (auto& t : source) t = token(random);
        phrases.emplace(source, 1 + static_cast<int>(random() % std::min<std::size_t>(6, sizes.maxCandidates)));
    }
    const auto file = openForWriting(path);
    for (const auto& [source, candidates] : phrases) {
        std::string left;
        for (std::size_t t : source) appendWord(left, sourceToken(t));
        for (int c = 0; c < candidates; ++c) {
            std::string right;
            // One word up to one more than the source has: a single token gets one or two.
            // Candidates of a phrase are not checked for repeats.
            const std::size_t words = 1 + random() % (source.size() + 1);
            for (std::size_t w = 0; w < words; ++w) appendWord(right, englishWord(word(random)));
            std::fprintf(file.get(), "%s ||| %s ||| %.4g %.4g %.4g %.4g 2.718\n", left.c_str(), right.c_str(),
                         uniform(random, 0.001f, 1.0f), uniform(random, 0.001f, 1.0f), uniform(random, 0.001f, 1.0f),
                         uniform(random, 0.001f, 1.0f));
        }
    }
}

std::vector<std::string> syntheticSentences(const SyntheticSizes& sizes, std::size_t count, std::size_t length,
                                            unsigned seed) {
    std::mt19937 random(seed);
    // With 8000 source tokens the draw covers 8800 numbers; c8000 to c8799 have no entry in the
    // phrase table.
    const ZipfDraw token(sizes.sourceTokens + sizes.sourceTokens / 10);  // a few unknown tokens too
    std::vector<std::string> sentences(count);
    for (auto& sentence : sentences)
        for (std::size_t i = 0; i < length; ++i) appendWord(sentence, sourceToken(token(random)));
    return sentences;
}

}  // namespace qelto::bench
