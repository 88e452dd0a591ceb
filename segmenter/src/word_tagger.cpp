/*
 * Scores each dictionary tag of an ambiguous word by adding up hashed feature weights, and lets a
 * clearly better tag replace the one already chosen. RetagWords drives this: it gathers
 * neighbouring word codes and tags into a context, and Score turns that context plus one tag into
 * a bucket per feature and sums the weights there. Weights come from Load, which must succeed
 * first, since retagging returns at once while the tagger is empty. Writer and loader share one
 * layout, three ints followed by int16 weights, and weights only mean something with the very
 * hashing they were trained with.
 */
#include "word_tagger.h"

#include "char_tagger.h"
#include "model_file.h"

namespace sirvan {
namespace {

// The lower bound also keeps the shift by 32 - bits in WordFeatureBuckets below 32, where it would
// be undefined.
constexpr int kMinBits = 8;
constexpr int kMaxBits = 24;
constexpr std::uint32_t kNoWord = 0;
// How much better another tag must score to replace the table's choice
// (measured on the held-out days: 2 updates against 0, 1, 3 and 6).
constexpr std::int64_t kSwitchMargin = 2 * kWordWeightScale;

// The product carries changes only towards the high bits, so the shift brings them back down for
// the next round.
std::uint32_t Mix(std::uint32_t h, std::uint32_t value) {
    h = (h ^ value) * 0x85EBCA6Bu;
    return h ^ (h >> 13);
}

// The tag the word most likely has: its only candidate or its commonest
// dictionary tag.
std::int32_t LikeliestTag(const SegWord& word, const CDictionary& core) {
    if (word.candidates.size() < 2) return word.candidates.empty() ? 0 : word.candidates[0].tag;
    const EntryList entries = core.AllEntries(word.text);
    std::int32_t best = word.candidates[0].tag;
    // Starting below zero lets an entry of frequency 0 win. Equal frequencies keep the earlier
    // entry, and a word without entries keeps its first candidate's tag.
    std::int32_t most = -1;
    for (int k = 0; k < entries.count; ++k)
        if (entries.items[k].frequency > most) most = entries.items[k].frequency, best = entries.items[k].tag;
    return best;
}

}  // namespace

// The low bit is forced on so that no word gets the code 0, which stands for a missing neighbour.
std::uint32_t WordCode(std::string_view text) { return CharTaggerChecksum(text) | 1u; }

void WordFeatureBuckets(const WordContext& c, std::int32_t tag, int bits,
                        std::array<std::uint32_t, kWordFeatures>& out) {
    const auto [before2, before, word, after, after2] = c.words;
    const auto prev = static_cast<std::uint32_t>(c.previousTag);
    const auto prev2 = static_cast<std::uint32_t>(c.tagBeforeThat);
    const auto next = static_cast<std::uint32_t>(c.nextLikeliest);
    // The position of a row is hashed with its values, so reordering or inserting rows invalidates
    // trained weights.
    const std::array<std::array<std::uint32_t, 2>, kWordFeatures> values = {{
        {kNoWord, kNoWord}, {word, kNoWord}, {before, kNoWord}, {after, kNoWord}, {prev, kNoWord},
        {prev, prev2}, {word, prev}, {word, before}, {word, after}, {next, kNoWord},
        {word, next}, {before2, kNoWord}, {after2, kNoWord},
    }};
    for (int t = 0; t < kWordFeatures; ++t) {
        // The seed differs by template, so the same code seen as the word and as its neighbour
        // lands in different buckets.
        std::uint32_t h = Mix(static_cast<std::uint32_t>(t + 1) * 0x9E3779B9u, values[t][0]);
        h = Mix(Mix(h, values[t][1]), static_cast<std::uint32_t>(tag));
        // Keeping the top bits gives an index below 2^bits: 16 bits shift by 16 and give 0 to
        // 65535.
        out[t] = (h * 0x27D4EB2Du) >> (32 - bits);
    }
}

std::string WordTaggerBytes(const WordTaggerWeights& weights) {
    std::string body;
    PutInt16Weights(body, weights.features);
    std::string out;
    PutInt(out, kWordTaggerMagic);
    PutInt(out, weights.bits);
    PutInt(out, static_cast<std::int32_t>(CharTaggerChecksum(body)));
    return out + body;
}

std::string CWordTagger::Load(const std::filesystem::path& path) {
    // Cleared first, so every early return below leaves the tagger empty.
    weights_ = {};
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return "cannot be read";
    const std::string size = " (file of " + std::to_string(bytes->size()) + " bytes)";
    ByteReader reader(*bytes);
    const auto magic = reader.Int();
    const auto bits = reader.Int();
    const auto sum = reader.Int();
    // The third int can be read only if the first two were there, so testing it covers all three.
    if (!sum || *magic != kWordTaggerMagic) return "not a word tagger file" + size;
    if (*bits < kMinBits || *bits > kMaxBits) return "bucket count out of range" + size;
    const std::size_t features = std::size_t{1} << *bits;
    // With 8 bits there are 256 weights in 128 slots, so the file must have 12 + 512 = 524 bytes.
    if (bytes->size() != 12 + 4 * ((features + 1) / 2)) return "length does not fit its bucket count" + size;
    if (CharTaggerChecksum(std::string_view(*bytes).substr(12)) != static_cast<std::uint32_t>(*sum))
        return "checksum does not match" + size;
    WordTaggerWeights weights;
    weights.bits = *bits;
    weights.features = Int16WeightsAt(bytes->data() + 12, features);
    weights_ = std::move(weights);
    return {};
}

// Needs loaded weights: the buckets index the weight table without a check.
std::int64_t CWordTagger::Score(const WordContext& context, std::int32_t tag) const {
    std::array<std::uint32_t, kWordFeatures> buckets{};
    WordFeatureBuckets(context, tag, weights_.bits, buckets);
    std::int64_t score = 0;
    for (const std::uint32_t b : buckets) score += weights_.features[b];
    return score;
}

void RetagWords(std::span<SegWord> words, const CWordTagger& tagger, const CDictionary& core) {
    const int n = static_cast<int>(words.size());
    if (tagger.Empty() || n < 3) return;
    std::vector<std::uint32_t> codes(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) codes[k] = WordCode(words[k].text);
    const auto code = [&](int k) { return k < 0 || k >= n ? kNoWord : codes[k]; };
    // Earlier words have already been retagged, so their new choices feed the context of this one.
    const auto tagOf = [&](int k) { return k < 0 ? 0 : words[k].candidates[words[k].chosen].tag; };
    // The first and last words are the markers and keep their tags.
    for (int k = 1; k + 1 < n; ++k) {
        SegWord& word = words[k];
        if (word.candidates.size() < 2) continue;
        const WordContext context{{code(k - 2), code(k - 1), code(k), code(k + 1), code(k + 2)},
                                  tagOf(k - 1), tagOf(k - 2), LikeliestTag(words[k + 1], core)};
        // Only the first switch has to clear the margin of 32. With the chosen tag at 100 the bar
        // is 132: 130 fails, 140 wins and becomes the bar, and a later 135 fails.
        std::int64_t best = tagger.Score(context, word.candidates[word.chosen].tag) + kSwitchMargin;
        for (int c = 0; c < static_cast<int>(word.candidates.size()); ++c) {
            const std::int64_t score = tagger.Score(context, word.candidates[c].tag);
            if (score > best) best = score, word.chosen = c;
        }
    }
}

}  // namespace sirvan
