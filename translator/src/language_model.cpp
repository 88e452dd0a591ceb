#include "language_model.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "arpa_cache.h"
#include "arpa_text.h"
#include "checksum_file.h"

namespace qelto {

// The search asks for the same bigrams of a context again and again; a
// direct-mapped table of recent answers spares most binary searches. Each
// thread keeps its own.
struct RecentBigram {
    std::uint64_t pair = ~std::uint64_t{0};
    std::uint32_t position = kNoWord;
};
constexpr int kRecentBits = 16;

struct RecentBigrams {
    std::uint64_t generation = 0;
    std::vector<RecentBigram> slots;
};

namespace {

constexpr float kLn10 = 2.3025851f;
constexpr float kScoreFloor = -100.0f;

std::string lowerCased(std::string_view word) {
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

float natural(float log10Value) {
    const float value = log10Value * kLn10;
    return value >= kScoreFloor ? value : kScoreFloor;  // also catches NaN
}

std::size_t recentSlot(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits); }

std::atomic<std::uint64_t> nextGeneration{1};

// Block by block, so that a usable cache spares holding the text.
std::uint32_t crcOf(std::FILE* file) {
    std::uint32_t crc = 0;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) crc = lexicon::crc32({chunk, got}, crc);
    std::rewind(file);
    return crc;
}

std::string readWhole(std::FILE* file) {
    std::string text;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    return text;
}

}  // namespace

LanguageModelSRI::LanguageModelSRI() : generation_(nextGeneration++) {}

bool LanguageModelSRI::loadModel(const std::string& path, std::string* problem) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    model_ = ArpaBackoffModel();
    generation_ = nextGeneration++;
    // The text is read even when the cache is used, so that a cache made from
    // other text, or a text that no longer matches its checksum, is never trusted.
    std::string fault;
    if (std::optional<std::string> wrong = lexicon::fileChecksumMismatch(path)) {
        fault = *wrong;
    } else if (!ArpaCache::load(path, crcOf(file.get()), model_)) {
        // Checked again as read: the file may have changed meanwhile.
        const std::string text = readWhole(file.get());
        if (std::optional<std::string> changed = lexicon::checksumMismatch(path, text))
            fault = *changed;
        else if (readArpaText(text, model_, fault))
            ArpaCache::save(path, lexicon::crc32(text), model_);
    }
    if (!fault.empty()) {
        // Half a model would change every score without a word.
        model_ = ArpaBackoffModel();
        if (problem)
            *problem = path + ": " + fault;
        else
            std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.c_str());
    }
    scoreBound_ = std::max(kScoreFloor, model_.upperBound() * kLn10);
    wordBounds_ = model_.wordUpperBounds();
    for (float& bound : wordBounds_) bound = natural(bound);
    return fault.empty();
}

WordIndex LanguageModelSRI::lookup(std::string_view word) const {
    return model_.wordIndex(lowerCased(word));
}

float LanguageModelSRI::score(WordIndex word, WordIndex previous, WordIndex beforePrevious) const {
    return natural(model_.log10Prob(word, previous, beforePrevious));
}

float LanguageModelSRI::scoreAfter(WordIndex word, WordIndex previous, std::uint32_t pair,
                                  std::uint32_t context) const {
    return natural(model_.log10ProbAfter(word, previous, pair, context));
}

std::uint32_t LanguageModelSRI::bigram(WordIndex first, WordIndex second) const {
    const std::uint64_t pair = std::uint64_t{first} << 32 | second;
    RecentBigram& slot = recent().slots[recentSlot(pair)];
    if (slot.pair != pair) slot = {pair, model_.bigram(first, second)};
    return slot.position;
}

RecentBigrams& LanguageModelSRI::recent() const {
    thread_local RecentBigrams answers;
    if (answers.generation != generation_) {
        answers.slots.assign(std::size_t{1} << kRecentBits, RecentBigram{});
        answers.generation = generation_;
    }
    return answers;
}

float LanguageModelSRI::unigramScore(const std::string& w) const { return score(lookup(w)); }

float LanguageModelSRI::bigramScore(const std::string& w1, const std::string& w2) const {
    return score(lookup(w2), lookup(w1));
}

float LanguageModelSRI::trigramScore(const std::string& w1, const std::string& w2, const std::string& w3) const {
    return score(lookup(w3), lookup(w2), lookup(w1));
}

}  // namespace qelto
