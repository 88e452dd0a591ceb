// Part-of-speech choice among a known word's dictionary tags by its context:
// an averaged perceptron over hashed features of the neighbouring words and
// tags, learnt from the training days of the corpus. It decides after the
// transition-table tagging has chosen the segmentation, word by word from
// left to right, and only where a word has more than one tag.
//
// File (int32 little-endian): magic "WTG1", bucket bits, checksum of the
// rest (FNV-1a over its bytes), then the 2^bits weights as int16 (two to an
// int32 slot, padded).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "segmentation.h"

namespace sirvan {

inline constexpr std::int32_t kWordTaggerMagic = 0x31475457;  // "WTG1"
inline constexpr int kWordFeatures = 13;
// Weights are stored in units of 1 / kWordWeightScale of a perceptron update.
inline constexpr int kWordWeightScale = 16;

// What the features see of a word and its surroundings.
struct WordContext {
    std::array<std::uint32_t, 5> words{};  // codes of the words two before to two after
    std::int32_t previousTag = 0;
    std::int32_t tagBeforeThat = 0;
    std::int32_t nextLikeliest = 0;  // the next word's commonest tag
};

// A word's code for the features: a hash of its dictionary form.
std::uint32_t WordCode(std::string_view text);

// Bucket of each feature of `context` for candidate `tag`.
void WordFeatureBuckets(const WordContext& context, std::int32_t tag, int bits,
                        std::array<std::uint32_t, kWordFeatures>& out);

struct WordTaggerWeights {
    int bits = 0;
    std::vector<std::int16_t> features;
};

// The file's bytes for `weights`; the library reads them back with Load.
std::string WordTaggerBytes(const WordTaggerWeights& weights);

class CWordTagger {
public:
    // A missing file leaves the tagger empty; returns what is wrong with a
    // damaged one (and leaves it empty then too), else the empty string.
    std::string Load(const std::filesystem::path& path);
    bool Empty() const { return weights_.features.empty(); }

    std::int64_t Score(const WordContext& context, std::int32_t tag) const;

private:
    WordTaggerWeights weights_;
};

// Sets the chosen tag of every word of several candidates to the tagger's
// best where it beats the chosen one by a margin; `words` runs from the
// begin marker to the end marker.
void RetagWords(std::span<SegWord> words, const CWordTagger& tagger, const CDictionary& core);

}  // namespace sirvan
