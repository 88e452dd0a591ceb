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

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

}  // namespace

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
    const std::uint32_t mask = (1u << bits) - 1;
    for (int t = 0; t < kFeatureTemplates; ++t) {
        std::uint32_t h = Mix(static_cast<std::uint32_t>(t + 1) * 0x9E3779B9u ^ at(i + kTemplates[t][0]));
        if (kTemplates[t][1] != 9) h = Mix(h ^ at(i + kTemplates[t][1]) * 0x85EBCA6Bu);
        out[t] = h & mask;
    }
}

bool AllowedTransition(int prev, int next) {
    const bool inside = prev == kCharBegin || prev == kCharMiddle;
    const bool continues = next == kCharMiddle || next == kCharEnd;
    return inside == continues;
}

std::uint32_t CharTaggerChecksum(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::string CharTaggerBytes(const CharTaggerWeights& weights) {
    std::string body;
    for (const auto& row : weights.transitions)
        for (const std::int32_t w : row) PutInt(body, w);
    for (std::size_t k = 0; k < weights.features.size(); k += 2) {
        const auto low = static_cast<std::uint16_t>(weights.features[k]);
        const auto high = k + 1 < weights.features.size() ? static_cast<std::uint16_t>(weights.features[k + 1]) : 0;
        PutInt(body, static_cast<std::int32_t>(low | (static_cast<std::uint32_t>(high) << 16)));
    }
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
    if (!sum || *magic != kCharTaggerMagic) return "not a character tagger file" + size;
    if (*bits < kMinBits || *bits > kMaxBits) return "bucket count out of range" + size;
    const std::size_t features = (std::size_t{1} << *bits) * kCharTags;
    const std::size_t expected = 12 + 4 * ((kCharTags + 1) * kCharTags + (features + 1) / 2 + kDictionaryRows);
    if (bytes->size() != expected) return "length does not fit its bucket count" + size;
    if (CharTaggerChecksum(std::string_view(*bytes).substr(12)) != static_cast<std::uint32_t>(*sum))
        return "checksum does not match" + size;
    CharTaggerWeights weights;
    weights.bits = *bits;
    for (auto& row : weights.transitions)
        for (std::int32_t& w : row) w = *reader.Int();
    weights.features.resize(features);
    for (std::size_t k = 0; k < features; k += 2) {
        const auto pair = static_cast<std::uint32_t>(*reader.Int());
        weights.features[k] = static_cast<std::int16_t>(pair & 0xFFFF);
        if (k + 1 < features) weights.features[k + 1] = static_cast<std::int16_t>(pair >> 16);
    }
    weights.rowTags.resize(kDictionaryRows);
    for (std::int32_t& tag : weights.rowTags) tag = *reader.Int();
    weights_ = std::move(weights);
    return {};
}

void CCharTagger::Tag(const std::uint32_t* codes, int count, std::vector<std::uint8_t>& tags,
                      std::vector<std::int32_t>& margins) const {
    std::vector<std::int32_t> emissions(static_cast<std::size_t>(count) * kCharTags, 0);
    std::array<std::uint32_t, kFeatureTemplates> buckets{};
    for (int i = 0; i < count; ++i) {
        FeatureBuckets(codes, count, i, weights_.bits, buckets);
        std::int32_t* e = &emissions[static_cast<std::size_t>(i) * kCharTags];
        for (const std::uint32_t b : buckets) {
            const std::int16_t* w = &weights_.features[static_cast<std::size_t>(b) * kCharTags];
            for (int t = 0; t < kCharTags; ++t) e[t] += w[t];
        }
    }
    const auto emission = [&](int i, int t) { return emissions[static_cast<std::size_t>(i) * kCharTags + t]; };
    const auto& transitions = weights_.transitions;
    std::vector<std::uint8_t> back;
    BestCharTags(
        count, [&](int i, int t) { return static_cast<double>(emission(i, t)); },
        [&](int p, int t) { return static_cast<double>(transitions[p][t]); }, back, tags);
    // Max-marginals: the best sequence through each tag, forward plus backward.
    constexpr std::int64_t kNever = INT64_MIN / 4;
    std::vector<std::array<std::int64_t, kCharTags>> forward(static_cast<std::size_t>(count));
    std::vector<std::array<std::int64_t, kCharTags>> backward(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        for (int t = 0; t < kCharTags; ++t) {
            std::int64_t best = kNever;
            if (i == 0) {
                if (AllowedTransition(kStartRow, t)) best = transitions[kStartRow][t];
            } else {
                for (int p = 0; p < kCharTags; ++p)
                    if (AllowedTransition(p, t)) best = std::max(best, forward[i - 1][p] + transitions[p][t]);
            }
            forward[i][t] = best == kNever ? kNever : best + emission(i, t);
        }
    }
    for (int i = count - 1; i >= 0; --i) {
        for (int t = 0; t < kCharTags; ++t) {
            std::int64_t best = kNever;
            if (i == count - 1) {
                if (t == kCharEnd || t == kCharSingle) best = 0;
            } else {
                for (int n = 0; n < kCharTags; ++n)
                    if (AllowedTransition(t, n))
                        best = std::max(best, transitions[t][n] + emission(i + 1, n) + backward[i + 1][n]);
            }
            backward[i][t] = best;
        }
    }
    margins.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        std::int64_t chosen = kNever;
        std::int64_t other = kNever;
        for (int t = 0; t < kCharTags; ++t) {
            if (forward[i][t] == kNever || backward[i][t] == kNever) continue;
            std::int64_t& best = t == tags[i] ? chosen : other;
            best = std::max(best, forward[i][t] + backward[i][t]);
        }
        margins[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(chosen - other, 0, INT32_MAX));
    }
}

std::int32_t CCharTagger::TagOfWordEndingWith(std::string_view lastChar) const {
    const auto key = RowOf(lastChar);
    if (!key || key->row == kDelimiterRow || weights_.rowTags.empty()) return 0;
    return weights_.rowTags[static_cast<std::size_t>(key->row)];
}

}  // namespace sirvan
