/*
 * Writes made-up dictionary lines for benchmarks: a headword of random two-byte characters,
 * bracketed syllables, slash-separated English and a variant of the headword. The writer loop
 * draws a headword, drops it if it came up before, then writes one to three lines for it in a row,
 * so its lines stay together. One generator with a fixed seed feeds all draws, so adding, removing
 * or moving a draw changes everything written after it.
 */
#include "synthetic_cedict.h"

#include <fstream>
#include <random>
#include <unordered_set>
#include <vector>

namespace bench {

namespace {

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {
        for (int i = 0; i < 30000; ++i) english_.push_back(englishWord());
    }

    std::string chineseWord() {
        // One entry per equal chance: 10% one character, 50% two, 20% three, 20% four. The pick
        // below must match the entry count.
        static const int lengths[] = {1, 2, 2, 2, 2, 2, 3, 3, 4, 4};
        std::string word;
        for (int n = lengths[pick(10)]; n > 0; --n) word += hanzi();
        return word;
    }

    std::string traditional(const std::string& simplified) {
        std::string word = simplified;
        // Steps by two because a character is two bytes; the replacement is as long, so the word
        // keeps its length.
        for (std::size_t at = 0; at < word.size(); at += 2)
            if (pick(4) == 0) word.replace(at, 2, hanzi());
        return word;
    }

    std::string pinyin(std::size_t syllables) {
        static const char* const bases[] = {"zhong", "guo", "ni", "hao", "xue", "sheng", "lao", "shi", "peng",
                                            "you", "ai", "ren", "da", "xiao", "shan", "shui", "lu:", "nu:"};
        std::string text = "[";
        for (std::size_t i = 0; i < syllables; ++i) {
            if (i > 0) text += ' ';
            text += bases[pick(std::size(bases))];
            text += static_cast<char>('1' + pick(5));
        }
        return text + "]";
    }

    std::string definitions() {
        std::string text = "/";
        for (std::size_t d = 1 + pick(5); d > 0; --d) {
            for (std::size_t w = 1 + pick(4); w > 0; --w) {
                text += english_[zipf()];
                if (w > 1) text += ' ';
            }
            text += '/';
        }
        return text;
    }

    // Gives 0 to n - 1. n must be at least 1, since n - 1 wraps round for 0.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

private:
    std::string hanzi() {
        std::string c(2, '\0');
        // The + 1 makes both ends reachable: 40 lead bytes and 94 trail bytes.
        c[0] = static_cast<char>(0xB0 + pick(0xD7 - 0xB0 + 1));
        c[1] = static_cast<char>(0xA1 + pick(0xFE - 0xA1 + 1));
        return c;
    }

    std::string englishWord() {
        std::string word;
        for (std::size_t n = 2 + pick(9); n > 0; --n) word += static_cast<char>('a' + pick(26));
        return word;
    }

    std::size_t zipf() {  // frequent words first, as in real definitions
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        // Cubing pulls draws to the front: u = 0.5 gives index 3750 of 30000, so half the draws
        // fall in the first eighth. The modulo keeps a result rounded up to the size in range.
        return static_cast<std::size_t>(static_cast<double>(english_.size()) * u * u * u) % english_.size();
    }

    std::mt19937 random_;
    std::vector<std::string> english_;
};

}  // namespace

bool writeSyntheticCedict(const std::string& path, std::size_t lines) {
    std::ofstream out(path, std::ios::binary);
    Generator generate(20240601);
    std::unordered_set<std::string> seen;
    // No step in the header: a repeated headword must not count as a written line.
    for (std::size_t written = 0; written < lines;) {
        const std::string simplified = generate.chineseWord();
        if (!seen.insert(simplified).second) continue;
        const std::size_t readings = generate.pick(5) == 0 ? 2 + generate.pick(2) : 1;
        for (std::size_t r = 0; r < readings && written < lines; ++r, ++written)
            out << simplified << "||| " << generate.pinyin(simplified.size() / 2) << " @@ " << generate.definitions()
                << " @@ " << simplified << " @@ " << generate.traditional(simplified) << " ||| 999\n";
    }
    // A failed open or an earlier failed write leaves the stream failed, so this one test covers
    // them all.
    return static_cast<bool>(out.flush());
}

}  // namespace bench
