/*
 * Fills, for one sentence, the lists of scored English options per source span and the future
 * costs that the search reads. The grid constructor drives it: table candidates and a rule
 * rendering of a span are scored, cut to the best, and then kept, which files the option, widens
 * the span's bound and offers its future score. Tokens still without an option of their own are
 * filled in next. Only then are the future costs combined over splits and the bound-ordered
 * pointers taken, since both need the finished lists. Afterwards the grid is only read.
 */
#include "translation_options.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "number_rules.h"
#include "phrase_dictionary_tree.h"
#include "text_split.h"

namespace qelto {

namespace {

// Also the row width of the flattened span tables: the span at start s with length n sits at s *
// kMaxLength + n - 1, so a length must lie in 1..kMaxLength.
constexpr std::size_t kMaxLength = DecoderSettings::kMaxPhraseLength;
// Enough for a full date such as 2018 年 10 月 5 日, or a number cut into pieces.
constexpr std::size_t kMaxRuleTokens = 8;

// Candidates with fewer than five scores count the missing ones as ln 1.
ScoreVector phraseScores(const std::vector<float>& logScores) {
    ScoreVector scores{};
    const std::size_t count = std::min(logScores.size(), kPhraseScoreCount);
    for (std::size_t i = 0; i < count; ++i) scores[kFirstPhraseScore + i] = logScores[i];
    return scores;
}

// Rule options stand beside the table's as if the table gave them
// probability 1, placed after them so that ties keep the table's order.
std::optional<PhraseOption> ruleOption(std::span<const std::string> source, std::size_t start,
                                       const LanguageModelSRI& lm) {
    if (source.size() > kMaxRuleTokens) return std::nullopt;
    std::string joined;
    for (const auto& token : source) joined += token;
    const auto english = renderNumberExpression(joined);
    if (!english) return std::nullopt;
    return PhraseOption{static_cast<int>(start), static_cast<int>(start + source.size() - 1),
                        EnglishPhrase(splitSentence(*english), lm)};
}

}  // namespace

// Minus infinity marks a span without a translation. It survives addition, so a split with an
// untranslatable half never beats a real score.
FutureCostTable::FutureCostTable(std::size_t tokens)
    : tokens_(tokens), entries_(tokens * tokens, -std::numeric_limits<float>::infinity()) {}

void FutureCostTable::offer(std::size_t first, std::size_t last, float value) {
    float& e = entries_[first * tokens_ + last];
    if (value > e) e = value;
}

// Shorter lengths go first because a longer span adds up entries that must already be final. For
// tokens 0..2 the splits tried are 0 | 1..2 and 0..1 | 2, and the entries for 1..2 and 0..1 were
// settled in the pass for length 2.
void FutureCostTable::combineSplits() {
    for (std::size_t length = 2; length <= tokens_; ++length)
        for (std::size_t s = 0; s + length <= tokens_; ++s) {
            const std::size_t e = s + length - 1;
            for (std::size_t k = s; k < e; ++k) offer(s, e, entry(s, k) + entry(k + 1, e));
        }
}

float FutureCostTable::cost(CoverageView coverage) const {
    float sum = 0.0f;
    for (const auto& [first, last] : untranslatedRuns(coverage)) sum += entry(first, last);
    return sum;
}

// Adds the same entries in the same order as cost of the new mask would.
float FutureCostTable::costWith(const UntranslatedRuns& runs, std::size_t first, std::size_t last) const {
    float sum = 0.0f;
    for (const auto& [a, b] : runs) {
        if (last < a || first > b) {
            sum += entry(a, b);
            continue;
        }
        // The new phrase cuts its run in two, and either rest may be empty. With run 2..6 and
        // phrase 3..4 this adds the entries 2..2 and 5..6. The test also keeps first - 1 from
        // wrapping when first is 0.
        if (first > a) sum += entry(a, first - 1);
        if (last < b) sum += entry(last + 1, b);
    }
    return sum;
}

UntranslatedRuns untranslatedRuns(CoverageView coverage) {
    UntranslatedRuns runs;
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        if (coverage[i]) continue;
        std::size_t last = i;
        while (last + 1 < coverage.size() && !coverage[last + 1]) ++last;
        runs.emplace_back(i, last);
        // Token last + 1 is translated or past the end, so the loop's own increment may skip it.
        // The mask 0 0 1 0 gives (0, 1) and (3, 3).
        i = last;
    }
    return runs;
}

OptionGrid::OptionGrid(const std::vector<std::string>& tokens, lexicon::PhraseDictionaryTree& table,
                       const LanguageModelSRI& lm)
    : tokens_(tokens.size()),
      lists_(tokens.size() * kMaxLength),
      bounds_(tokens.size() * kMaxLength),
      futureCosts_(tokens.size()) {
    for (std::size_t i = 0; i < tokens_; ++i)
        for (std::size_t length = 1; length <= std::min(kMaxLength, tokens_ - i); ++length) {
            const std::vector<std::string> source(tokens.begin() + i, tokens.begin() + i + length);
            std::vector<PhraseOption> span;
            for (auto& candidate : table.getTargetPhrases(source))
                span.push_back(scored({static_cast<int>(i), static_cast<int>(i + length - 1),
                                       EnglishPhrase(std::move(candidate.words), lm),
                                       phraseScores(candidate.scores)},
                                      lm));
            if (auto rendered = ruleOption(source, i, lm)) span.push_back(scored(std::move(*rendered), lm));
            for (auto& option : bestOptions(std::move(span))) keep(std::move(option));
        }
    // With this fallback each token has a one-token option, which lets the search finish token by
    // token. It must precede combineSplits, or longer spans would miss these scores.
    for (std::size_t i = 0; i < tokens_; ++i)
        if (list(i, 1).empty())
            keep(scored({static_cast<int>(i), static_cast<int>(i), EnglishPhrase({tokens[i]}, lm)}, lm));
    futureCosts_.combineSplits();
    // The pointers refer to elements of lists_, so they are taken after the last keep: a later
    // push_back could move the options and leave them dangling.
    byBound_.resize(lists_.size());
    for (std::size_t span = 0; span < lists_.size(); ++span) {
        for (const auto& option : lists_[span]) byBound_[span].push_back(&option);
        std::stable_sort(byBound_[span].begin(), byBound_[span].end(), [](const auto* a, const auto* b) {
            return a->weightedBound.value > b->weightedBound.value;
        });
    }
}

std::vector<PhraseOption> bestOptions(std::vector<PhraseOption> span) {
    if (span.size() <= DecoderSettings::kMaxOptionsPerSpan) return span;
    std::vector<std::size_t> order(span.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indices are sorted instead of options. With scores -3, -1, -2 and room for two, the order
    // becomes 1, 2, 0, is cut to 1, 2 and sorted back into list order. Stability lets the earlier
    // option win a tie.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return span[a].futureScore > span[b].futureScore; });
    order.resize(DecoderSettings::kMaxOptionsPerSpan);
    std::sort(order.begin(), order.end());
    std::vector<PhraseOption> best;
    for (std::size_t i : order) best.push_back(std::move(span[i]));
    return best;
}

const std::vector<PhraseOption>& OptionGrid::options(std::size_t start, std::size_t length) const {
    return lists_[start * kMaxLength + length - 1];
}

const std::vector<const PhraseOption*>& OptionGrid::optionsByBound(std::size_t start, std::size_t length) const {
    return byBound_[start * kMaxLength + length - 1];
}

const WeightedBound& OptionGrid::weightedBound(std::size_t start, std::size_t length) const {
    return bounds_[start * kMaxLength + length - 1];
}

std::vector<PhraseOption>& OptionGrid::list(std::size_t start, std::size_t length) {
    return lists_[start * kMaxLength + length - 1];
}

// The option keeps only the trigrams inside its phrase; the scores of its
// first words depend on what comes before it and are added by the search.
PhraseOption scored(PhraseOption option, const LanguageModelSRI& lm) {
    const auto lmScores = phraseLmScores(lm, option.target);
    option.scores[kWordCount] = -static_cast<float>(option.target.words.size());
    // Taken before the inner score is stored below; otherwise the language model would count
    // twice, once through the sum and once through the full score.
    option.futureScore = weightedSum(option.scores) + DecoderSettings::kWeights[kLanguageModel] * lmScores.full;
    option.scores[kLanguageModel] = lmScores.inner;

    // The boundary scores its first two words and, once the translation is
    // complete, "</s>"; each between -100 and the bound of its word.
    const auto& words = option.target.indices;
    if (!words.empty()) {
        option.firstWord = words[0];
        option.firstWordBound = lm.wordBound(words[0]);
    }
    // The sentence end is scored only for a complete translation, so a negative bound is raised to
    // 0 to hold for incomplete ones too.
    double boundary = std::max(0.0f, lm.wordBound(ArpaBackoffModel::kSentenceEnd));
    for (std::size_t i = 0; i < std::min<std::size_t>(words.size(), 2); ++i) boundary += lm.wordBound(words[i]);
    const double lmWeight = DecoderSettings::kWeights[kLanguageModel];
    WeightedBound& bound = option.weightedBound;
    bound.value = lmWeight * boundary;
    // Three terms at most: two words and the sentence end, each taken at the largest size it can
    // have.
    bound.magnitude = lmWeight * 3.0 * std::max(100.0, std::abs(double{lm.scoreBound()}));
    for (std::size_t i = 0; i < option.scores.size(); ++i) {
        const double term = double{DecoderSettings::kWeights[i]} * option.scores[i];
        bound.value += term;
        bound.magnitude += std::abs(term);
    }
    return option;
}

void OptionGrid::keep(PhraseOption option) {
    const WeightedBound& bound = option.weightedBound;
    WeightedBound& span = bounds_[static_cast<std::size_t>(option.start) * kMaxLength +
                                  static_cast<std::size_t>(option.end - option.start)];
    // The two maxima may come from different options. Together they still cover each option, so a
    // span refused by them holds none that could pass.
    span.value = std::max(span.value, bound.value);
    span.magnitude = std::max(span.magnitude, bound.magnitude);
    futureCosts_.offer(static_cast<std::size_t>(option.start), static_cast<std::size_t>(option.end),
                       option.futureScore);
    // The move comes last because bound refers into option and its positions are read above.
    list(static_cast<std::size_t>(option.start), static_cast<std::size_t>(option.end - option.start + 1))
        .push_back(std::move(option));
}

// Cutting at these bytes cannot split a GBK character, whose second byte is 0x40 or higher.
std::vector<std::string> splitSentence(std::string_view sentence) { return splitTokens(sentence, " \t"); }

}  // namespace qelto
