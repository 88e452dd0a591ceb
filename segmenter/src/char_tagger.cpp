/*
 * Scores the atoms of a sentence with hashed features and picks the best sequence of word-position
 * tags. AtomCode reduces an atom to a number, FeatureBuckets turns a window of those numbers into
 * weight positions, and Tag sums the weights and runs a forward and a backward pass over the
 * sequence. CharTaggerBytes and Load are the two directions of the model file and must agree on
 * its layout. Bucket numbers are baked into learnt weights, so changing a code, template or hash
 * step makes existing models meaningless.
 */
#include "char_tagger.h"

#include <algorithm>
#include <climits>

#include "model_file.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

constexpr std::uint32_t kPadding = 1;
constexpr std::uint32_t kNumberCode = 2;
constexpr std::uint32_t kLetterCode = 3;
constexpr int kMinBits = 8;
constexpr int kMaxBits = 24;

// Offsets of the atoms each template reads (a second offset of 9: none).
constexpr std::array<std::array<int, 2>, kFeatureTemplates> kTemplates = {{
    {0, 9}, {-1, 9}, {1, 9}, {-2, 9}, {2, 9}, {-1, 0}, {0, 1}, {-1, 1}, {-2, -1}, {1, 2},
}};

}  // namespace

// Only the first two bytes count, high byte first: B0 A1 gives 0xB0A1 + 16 = 0xB0B1. The added 16
// keeps text codes clear of the small reserved ones.
std::uint32_t AtomCode(std::string_view text, int type) {
    if (type == kClassNumber || type == kClassIndex) return kNumberCode;
    if (type == kClassLetter || type == kClassSingleByte) return kLetterCode;
    std::uint32_t code = 0;
    for (std::size_t k = 0; k < text.size() && k < 2; ++k) code = (code << 8) | static_cast<unsigned char>(text[k]);
    return code + 16;
}

void FeatureBuckets(const std::uint32_t* codes, int count, int i, int bits,
                    std::array<std::uint32_t, kFeatureTemplates>& out) {
    const auto at = [&](int k) { return k < 0 || k >= count ? kPadding : codes[k]; };
    // Multiplicative hashing: the top bits are the well mixed ones.
    for (int t = 0; t < kFeatureTemplates; ++t) {
        // The template number is mixed in so that the same atom falls into different buckets for
        // different templates.
        std::uint32_t h = (at(i + kTemplates[t][0]) + static_cast<std::uint32_t>(t + 1) * 0x9E3779B9u) * 0x85EBCA6Bu;
        // The second atom enters after the first has been multiplied, so the pair (a, b) hashes
        // differently from (b, a).
        if (kTemplates[t][1] != 9) h = (h ^ (h >> 13) ^ at(i + kTemplates[t][1])) * 0xC2B2AE35u;
        h ^= h >> 16;
        // Keeps the top `bits` bits, so 8 bits give buckets 0 to 255. `bits` must be 1 to 32,
        // because a shift by 32 is undefined.
        out[t] = (h * 0x27D4EB2Du) >> (32 - bits);
    }
}

std::uint32_t CharTaggerChecksum(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    // The cast stops bytes above 7F from being sign-extended; the product wraps modulo 2^32.
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::string CharTaggerBytes(const CharTaggerWeights& weights) {
    // The body is built first because its checksum stands in front of it. The header is not
    // covered by the sum.
    std::string body;
    for (const auto& row : weights.transitions)
        for (const std::int32_t w : row) PutInt(body, w);
    PutInt16Weights(body, weights.features);
    // Always writes kDictionaryRows tags: a shorter list is filled up with 0 and a longer one is
    // cut.
    for (int r = 0; r < kDictionaryRows; ++r)
        PutInt(body, r < static_cast<int>(weights.rowTags.size()) ? weights.rowTags[r] : 0);
    std::string out;
    PutInt(out, kCharTaggerMagic);
    PutInt(out, weights.bits);
    PutInt(out, static_cast<std::int32_t>(CharTaggerChecksum(body)));
    return out + body;
}

std::string CCharTagger::Load(const std::filesystem::path& path) {
    weights_ = {};
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return "cannot be read";
    const std::string size = " (file of " + std::to_string(bytes->size()) + " bytes)";
    ByteReader reader(*bytes);
    const auto magic = reader.Int();
    const auto bits = reader.Int();
    const auto sum = reader.Int();
    // The three values are read in order, so having the last one means the first two can be
    // dereferenced.
    if (!sum || *magic != kCharTaggerMagic) return "not a character tagger file" + size;
    // Must come before the shift below, which relies on a small, non-negative bit count.
    if (*bits < kMinBits || *bits > kMaxBits) return "bucket count out of range" + size;
    const std::size_t features = (std::size_t{1} << *bits) * kCharTags;
    // Header bytes plus 4 for each int32 slot. With 8 bits there are 1024 feature weights in 512
    // slots, so 12 + 4 * (20 + 512 + 6768) = 29212. The exact match is what lets the reads below
    // go unchecked.
    const std::size_t expected = 12 + 4 * ((kCharTags + 1) * kCharTags + (features + 1) / 2 + kDictionaryRows);
    if (bytes->size() != expected) return "length does not fit its bucket count" + size;
    if (CharTaggerChecksum(std::string_view(*bytes).substr(12)) != static_cast<std::uint32_t>(*sum))
        return "checksum does not match" + size;
    // Filled separately and moved into place at the end, so every early return leaves the tagger
    // empty.
    CharTaggerWeights weights;
    weights.bits = *bits;
    for (auto& row : weights.transitions)
        for (std::int32_t& w : row) w = *reader.Int();
    // Two little-endian int16 to an int32 slot are the weights in order.
    weights.features = Int16WeightsAt(bytes->data() + reader.Position(), features);
    // The feature weights were taken straight from the buffer, so the reader still has to be moved
    // past them.
    reader.Skip(4 * ((features + 1) / 2));
    weights.rowTags.resize(kDictionaryRows);
    for (std::int32_t& tag : weights.rowTags) tag = *reader.Int();
    weights_ = std::move(weights);
    return {};
}

// Finds the best sequence with a Viterbi pass, then measures how firmly each tag is held. Unless
// `count` is 0 the model must be loaded, since the weights are indexed directly.
void CCharTagger::Tag(const std::uint32_t* codes, int count, std::vector<std::uint8_t>& tags,
                      std::vector<std::int32_t>& margins) const {
    tags.assign(static_cast<std::size_t>(count), kCharSingle);
    margins.assign(static_cast<std::size_t>(count), 0);
    if (count == 0) return;
    using Scores = std::array<std::int64_t, kCharTags>;
    // Marks unreachable states. A quarter of the minimum leaves room to subtract it from a real
    // score without overflow.
    constexpr std::int64_t kNever = INT64_MIN / 4;
    const auto& transitions = weights_.transitions;
    std::vector<Scores> emissions(static_cast<std::size_t>(count), Scores{});
    std::vector<Scores> forward(static_cast<std::size_t>(count));
    std::vector<std::array<std::uint8_t, kCharTags>> back(static_cast<std::size_t>(count));
    std::array<std::uint32_t, kFeatureTemplates> buckets{};
    // Forward: the best sequence ending in each tag, with its predecessor.
    for (int i = 0; i < count; ++i) {
        FeatureBuckets(codes, count, i, weights_.bits, buckets);
        Scores& e = emissions[i];
        for (const std::uint32_t b : buckets) {
            // The four tag weights of a bucket lie side by side, so one pointer serves all tags.
            const std::int16_t* w = &weights_.features[static_cast<std::size_t>(b) * kCharTags];
            for (int t = 0; t < kCharTags; ++t) e[t] += w[t];
        }
        for (int t = 0; t < kCharTags; ++t) {
            std::int64_t best = kNever;
            std::uint8_t from = 0;
            if (i == 0) {
                if (AllowedTransition(kStartRow, t)) best = transitions[kStartRow][t];
            } else {
                for (int p = 0; p < kCharTags; ++p) {
                    if (!AllowedTransition(p, t) || forward[i - 1][p] == kNever) continue;
                    const std::int64_t through = forward[i - 1][p] + transitions[p][t];
                    // The strict comparison keeps the lower-numbered predecessor on a tie.
                    if (through > best) best = through, from = static_cast<std::uint8_t>(p);
                }
            }
            // Unreachable states keep the exact marker value, because later steps test for it with
            // ==.
            forward[i][t] = best == kNever ? kNever : best + e[t];
            back[i][t] = from;
        }
    }
    // The last atom ends a word.
    int last = forward[count - 1][kCharEnd] >= forward[count - 1][kCharSingle] ? kCharEnd : kCharSingle;
    // Follows the stored predecessors back from the last atom.
    for (int i = count - 1; i >= 0; --i) {
        tags[i] = static_cast<std::uint8_t>(last);
        last = back[i][last];
    }
    // Backward, then the max-marginal margin of each atom's tag.
    Scores after{};
    // `after[t]` is the best score of everything behind the current atom when that atom has tag t.
    // Behind the last atom that is 0, and only E and S may stand there.
    for (int t = 0; t < kCharTags; ++t) after[t] = t == kCharEnd || t == kCharSingle ? 0 : kNever;
    for (int i = count - 1; i >= 0; --i) {
        std::int64_t chosen = kNever;
        std::int64_t other = kNever;
        for (int t = 0; t < kCharTags; ++t) {
            if (forward[i][t] == kNever || after[t] == kNever) continue;
            std::int64_t& best = t == tags[i] ? chosen : other;
            // `forward` includes this atom's emission and `after` does not, so the sum is the best
            // whole sequence with tag t here.
            best = std::max(best, forward[i][t] + after[t]);
        }
        // Where no other tag is possible the difference is huge and is cut to INT32_MAX. A lone
        // atom is such a case: only S can both start and end the sentence.
        margins[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(chosen - other, 0, INT32_MAX));
        if (i == 0) break;
        // Steps one atom back, adding this atom's emission. A separate array is needed because
        // each new value reads all the old ones.
        Scores before;
        for (int t = 0; t < kCharTags; ++t) {
            std::int64_t best = kNever;
            for (int n = 0; n < kCharTags; ++n)
                if (AllowedTransition(t, n) && after[n] != kNever)
                    best = std::max(best, transitions[t][n] + emissions[i][n] + after[n]);
            before[t] = best;
        }
        after = before;
    }
}

// RowOf looks at the first character, so pass just the last character, not the word. Delimiters,
// text without a row and an empty model yield 0.
std::int32_t CCharTagger::TagOfWordEndingWith(std::string_view lastChar) const {
    const auto key = RowOf(lastChar);
    if (!key || key->row == kDelimiterRow || weights_.rowTags.empty()) return 0;
    return weights_.rowTags[static_cast<std::size_t>(key->row)];
}

}  // namespace sirvan
