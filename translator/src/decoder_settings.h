// Fixed settings of the decoder and its nine-component score model.
#pragma once

#include <array>
#include <cstddef>

namespace qelto {

struct DecoderSettings {
    static constexpr int kMaxPhraseLength = 20;
    static constexpr std::size_t kMaxStackSize = 200;
    static constexpr float kBeamThreshold = -11.512925f;  // ln(0.00001)
    static constexpr int kDistortionLimit = 10;
    // Bounds that keep the work of any input linear in its length.
    static constexpr std::size_t kMaxClauseTokens = 100;
    static constexpr std::size_t kMaxOptionsPerSpan = 30;
    static constexpr std::array<float, 9> kWeights = {0.3f, -1.0f, 1.0f, 0.2f, 0.2f,
                                                      0.2f, 0.2f, 0.2f, 0.2f};
};

enum ScoreComponent : std::size_t {
    kDistortion = 0,
    kWordCount = 1,
    kReserved = 2,
    kLanguageModel = 3,
    kFirstPhraseScore = 4,
};
inline constexpr std::size_t kPhraseScoreCount = 5;

using ScoreVector = std::array<float, 9>;

inline float weightedSum(const ScoreVector& scores) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < scores.size(); ++i) sum += DecoderSettings::kWeights[i] * scores[i];
    return sum;
}

}  // namespace qelto
