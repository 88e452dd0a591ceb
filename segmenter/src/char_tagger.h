// Character-position model for words the dictionary lacks: every atom of a
// sentence is tagged as the first (B), a middle (M) or the last (E) atom of a
// word or as a word of its own (S) by an averaged perceptron over hashed atom
// n-grams, learnt from the training days of the corpus.
//
// File (int32 little-endian): magic "CTG1", bucket bits, checksum of the
// rest (FNV-1a over its bytes), then 5 x 4 transition weights (row = previous
// tag, row 4 = sentence start), the 2^bits x 4 feature weights as int16
// (two to an int32 slot, padded), and 6768 packed part-of-speech tags, one
// per GB2312 row, for an unknown word ending with that character (0: none).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sirvan {

enum CharTag : std::uint8_t { kCharBegin, kCharMiddle, kCharEnd, kCharSingle };
inline constexpr int kCharTags = 4;
inline constexpr int kStartRow = kCharTags;  // transition row before the first atom
inline constexpr int kFeatureTemplates = 10;
inline constexpr std::int32_t kCharTaggerMagic = 0x31475443;  // "CTG1"
// Weights are stored in units of 1 / kCharWeightScale of a perceptron update.
inline constexpr int kCharWeightScale = 128;

// What the features see of an atom: a Chinese character or delimiter by its
// bytes, a number or letter run by its class only.
std::uint32_t AtomCode(std::string_view text, int type);

// Bucket of each feature template at atom `i` of `codes` (atoms beyond the
// ends read as padding).
void FeatureBuckets(const std::uint32_t* codes, int count, int i, int bits,
                    std::array<std::uint32_t, kFeatureTemplates>& out);

// Whether tag `next` may follow `prev` (kStartRow: at the first atom): B and
// M go on with M or E, the others (and the start) with B or S.
constexpr bool AllowedTransition(int prev, int next) {
    const bool inside = prev == kCharBegin || prev == kCharMiddle;
    const bool continues = next == kCharMiddle || next == kCharEnd;
    return inside == continues;
}

// Best allowed tag sequence of `count` atoms under the scores
// emission(atom, tag) and transition(prev, next), higher better; `back`
// is scratch of count * kCharTags entries.
template <typename Emission, typename Transition>
void BestCharTags(int count, Emission emission, Transition transition, std::vector<std::uint8_t>& back,
                  std::vector<std::uint8_t>& tags) {
    tags.assign(static_cast<std::size_t>(count), kCharSingle);
    if (count == 0) return;
    back.resize(static_cast<std::size_t>(count) * kCharTags);
    constexpr double kNever = -1e300;
    std::array<double, kCharTags> score{};
    for (int t = 0; t < kCharTags; ++t)
        score[t] = AllowedTransition(kStartRow, t) ? transition(kStartRow, t) + emission(0, t) : kNever;
    for (int i = 1; i < count; ++i) {
        std::array<double, kCharTags> next{};
        for (int t = 0; t < kCharTags; ++t) {
            double best = kNever;
            std::uint8_t from = 0;
            for (int p = 0; p < kCharTags; ++p) {
                if (!AllowedTransition(p, t) || score[p] <= kNever) continue;
                const double s = score[p] + transition(p, t);
                if (s > best) best = s, from = static_cast<std::uint8_t>(p);
            }
            next[t] = best <= kNever ? kNever : best + emission(i, t);
            back[static_cast<std::size_t>(i) * kCharTags + t] = from;
        }
        score = next;
    }
    // The last atom ends a word.
    int last = score[kCharEnd] >= score[kCharSingle] ? kCharEnd : kCharSingle;
    for (int i = count - 1; i >= 0; --i) {
        tags[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(last);
        if (i > 0) last = back[static_cast<std::size_t>(i) * kCharTags + last];
    }
}

// FNV-1a of the bytes, the file's integrity check.
std::uint32_t CharTaggerChecksum(std::string_view bytes);

struct CharTaggerWeights {
    int bits = 0;
    std::array<std::array<std::int32_t, kCharTags>, kCharTags + 1> transitions{};
    std::vector<std::int16_t> features;   // bucket * kCharTags + tag
    std::vector<std::int32_t> rowTags;    // part of speech by the last character's row
};

// The file's bytes for `weights`; the library reads them back with Load.
std::string CharTaggerBytes(const CharTaggerWeights& weights);

class CCharTagger {
public:
    // A missing file leaves the tagger empty; returns what is wrong with a
    // damaged one (and leaves it empty then too), else the empty string.
    std::string Load(const std::filesystem::path& path);
    bool Empty() const { return weights_.features.empty(); }
    const CharTaggerWeights& Weights() const { return weights_; }

    // The best tag of every atom and how much worse the best sequence with
    // another tag there scores (in weight units); both get `count` entries.
    void Tag(const std::uint32_t* codes, int count, std::vector<std::uint8_t>& tags,
             std::vector<std::int32_t>& margins) const;

    // Part of speech for an unknown word that ends with `lastChar` (0: none).
    std::int32_t TagOfWordEndingWith(std::string_view lastChar) const;

private:
    CharTaggerWeights weights_;
};

}  // namespace sirvan
