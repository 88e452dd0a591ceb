/*
 * Turns gold clauses into one tag per atom and learns from them, by an averaged perceptron, the
 * weights of the character tagger. TrainCharTagger tags every clause once, then passes the
 * examples to Learn in a new order each epoch; Learn decodes with the current weights and corrects
 * them where the guess differs from the gold tags. Averaged then scales the result to the integers
 * of the file, and RowTagsOfRareWords adds the parts of speech for unknown words. The shuffle
 * starts from a fixed state, so a run can be repeated.
 */
#include "char_tagger_training.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "graph_units.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"

namespace segtrain {
namespace {

using sirvan::kCharTags;

// Words rare enough to stand for unknown ones.
constexpr int kRareCount = 2;

struct Word {
    Span span;
    std::string tag;
};

// The clause's gold words with a Chinese surname and given name (two nr
// words of at most two characters each) as one word.
std::vector<Word> ClauseWords(const Clause& clause) {
    std::vector<Word> words;
    bool joinable = false;
    for (const GoldToken& token : clause.tokens) {
        // The text is GBK, so four bytes are two Chinese characters.
        const bool shortName = token.tag == "nr" && token.text.size() <= 4;
        if (joinable && shortName && words.back().tag == "nr") {
            words.back().span.end = token.span.end;
            // Cleared so that a name takes in one word at most: three short nr words in a row give
            // two words, not one.
            joinable = false;
            continue;
        }
        words.push_back({token.span, token.tag});
        joinable = shortName;
    }
    return words;
}

// Steps by whole characters, so a trail byte is never classified by itself; empty text gives
// false.
bool AllChinese(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); k += sirvan::CharLength(text, k))
        if (sirvan::CharClass(text, k) != sirvan::kClassChinese) return false;
    return !text.empty();
}

// Deterministic shuffle (the standard distributions differ between libraries).
void Shuffle(std::vector<std::size_t>& order, std::uint64_t& state) {
    // Fisher-Yates from the end. The index comes from the high bits because the low bits of such a
    // generator repeat after short periods. The product wraps modulo 2^64, and the state carries
    // over from one epoch to the next.
    for (std::size_t k = order.size(); k > 1; --k) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(order[k - 1], order[(state >> 33) % k]);
    }
}

// The weights lie in one flat array with kCharTags entries to a bucket: tag t of bucket b is at b
// * kCharTags + t. sums_ and transitionSums_ mirror the weights for the averaging, so a weight may
// change only through Update.
class Perceptron {
public:
    explicit Perceptron(int bits)
        : bits_(bits), weights_((std::size_t{1} << bits) * kCharTags), sums_(weights_.size()) {}

    // One step over one clause. All emissions are added up and the whole clause is decoded before
    // the first update, so every guess comes from the same weights. step_ rises first because
    // Update multiplies by it.
    void Learn(const TaggedAtoms& example) {
        ++step_;
        const int n = static_cast<int>(example.codes.size());
        buckets_.resize(static_cast<std::size_t>(n));
        emissions_.assign(static_cast<std::size_t>(n) * kCharTags, 0);
        for (int i = 0; i < n; ++i) {
            sirvan::FeatureBuckets(example.codes.data(), n, i, bits_, buckets_[i]);
            for (const std::uint32_t b : buckets_[i])
                for (int t = 0; t < kCharTags; ++t) emissions_[i * kCharTags + t] += weights_[b * kCharTags + t];
        }
        sirvan::BestCharTags(
            n, [&](int i, int t) { return emissions_[i * kCharTags + t]; },
            [&](int p, int t) { return transitions_[p][t]; }, back_, predicted_);
        for (int i = 0; i < n; ++i) {
            const int gold = example.tags[i];
            const int guess = predicted_[i];
            const int goldPrev = i == 0 ? sirvan::kStartRow : example.tags[i - 1];
            const int guessPrev = i == 0 ? sirvan::kStartRow : predicted_[i - 1];
            if (gold != guess) {
                for (const std::uint32_t b : buckets_[i]) {
                    Update(weights_[b * kCharTags + gold], sums_[b * kCharTags + gold], 1);
                    Update(weights_[b * kCharTags + guess], sums_[b * kCharTags + guess], -1);
                }
            }
            // A transition depends on two tags, so it also changes where this tag is right but the
            // one before it was wrong. With gold tags 1, 2 and guessed tags 0, 2, the second atom
            // raises [1][2] and lowers [0][2].
            if (gold != guess || goldPrev != guessPrev) {
                Update(transitions_[goldPrev][gold], transitionSums_[goldPrev][gold], 1);
                Update(transitions_[guessPrev][guess], transitionSums_[guessPrev][guess], -1);
            }
        }
    }

    // Averaged weights in the file's units (the few beyond int16 clipped).
    sirvan::CharTaggerWeights Averaged() const {
        // The mean of a weight over all steps, without storing each step: a change made at step s
        // counts for the step_ - s steps after it. A +1 at step 3 of 10 leaves weight 1 and sum 3,
        // which gives 1 - 3/10 = 0.7.
        const auto average = [&](double w, double sum) { return w - sum / static_cast<double>(step_); };
        const double scale = sirvan::kCharWeightScale;
        sirvan::CharTaggerWeights out;
        out.bits = bits_;
        out.features.resize(weights_.size());
        for (std::size_t k = 0; k < weights_.size(); ++k)
            out.features[k] = static_cast<std::int16_t>(std::clamp<long>(
                std::lround(average(weights_[k], sums_[k]) * scale), INT16_MIN, INT16_MAX));
        for (int p = 0; p <= kCharTags; ++p)
            for (int t = 0; t < kCharTags; ++t)
                out.transitions[p][t] =
                    static_cast<std::int32_t>(std::lround(average(transitions_[p][t], transitionSums_[p][t]) * scale));
        return out;
    }

private:
    void Update(double& weight, double& sum, double delta) const {
        weight += delta;
        sum += static_cast<double>(step_) * delta;
    }

    int bits_;
    std::int64_t step_ = 0;
    std::vector<double> weights_;
    std::vector<double> sums_;
    // The extra row serves the first atom, which has no tag before it.
    double transitions_[kCharTags + 1][kCharTags] = {};
    double transitionSums_[kCharTags + 1][kCharTags] = {};
    // Work space of Learn, refilled for each clause.
    std::vector<std::array<std::uint32_t, sirvan::kFeatureTemplates>> buckets_;
    std::vector<double> emissions_;
    std::vector<std::uint8_t> back_;
    std::vector<std::uint8_t> predicted_;
};

}  // namespace

TaggedAtoms TagClauseAtoms(const Clause& clause) {
    const std::vector<Word> words = ClauseWords(clause);
    const std::vector<Atom> atoms = SplitAtoms(clause.text);
    TaggedAtoms out;
    // Words and atoms both run from left to right, so w only moves forward, and it stops at the
    // last word.
    std::size_t w = 0;
    for (const Atom& atom : atoms) {
        while (w + 1 < words.size() && words[w].span.end <= atom.span.begin) ++w;
        const std::string_view text = std::string_view(clause.text).substr(atom.span.begin, atom.span.end - atom.span.begin);
        out.codes.push_back(sirvan::AtomCode(text, atom.type));
        // With two-byte atoms, a word over bytes 0 to 6 gives begin for 0-2, middle for 2-4 and
        // end for 4-6. The comparisons are not equalities, so an atom covering several whole words
        // becomes single.
        const bool starts = words.empty() || words[w].span.begin >= atom.span.begin;
        const bool ends = words.empty() || words[w].span.end <= atom.span.end;
        out.tags.push_back(starts ? (ends ? sirvan::kCharSingle : sirvan::kCharBegin)
                                  : (ends ? sirvan::kCharEnd : sirvan::kCharMiddle));
    }
    return out;
}

std::vector<std::int32_t> RowTagsOfRareWords(const std::vector<Clause>& clauses) {
    std::unordered_map<std::string, std::map<std::string, int>> seen;
    for (const Clause& clause : clauses)
        for (const Word& word : ClauseWords(clause))
            ++seen[clause.text.substr(word.span.begin, word.span.end - word.span.begin)][word.tag];
    std::vector<std::map<std::int32_t, int>> byRow(sirvan::kDictionaryRows);
    for (const auto& [text, tags] : seen) {
        // Rarity is judged over all tags together: a word seen twice under one tag and once under
        // another has 3 and is left out.
        int count = 0;
        for (const auto& [tag, n] : tags) count += n;
        if (count > kRareCount || text.size() < 4 || !AllChinese(text)) continue;
        // Only two-byte characters are left here, so the last two bytes are the last character.
        const auto key = sirvan::RowOf(text.substr(text.size() - 2));
        if (!key || key->row == sirvan::kDelimiterRow) continue;
        for (const auto& [tag, n] : tags) byRow[key->row][sirvan::PackTag(tag)] += n;
    }
    std::vector<std::int32_t> rowTags(sirvan::kDictionaryRows, 0);
    for (int r = 0; r < sirvan::kDictionaryRows; ++r) {
        // The map runs by ascending packed tag and the comparison is strict, so a tie goes to the
        // smaller one. A row without rare words keeps 0.
        int best = 0;
        for (const auto& [tag, n] : byRow[r])
            if (n > best) best = n, rowTags[r] = tag;
    }
    return rowTags;
}

sirvan::CharTaggerWeights TrainCharTagger(const std::vector<Clause>& clauses, const CharTaggerOptions& options) {
    std::vector<TaggedAtoms> examples;
    examples.reserve(clauses.size());
    for (const Clause& clause : clauses) examples.push_back(TagClauseAtoms(clause));
    Perceptron perceptron(options.bits);
    std::vector<std::size_t> order(examples.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::uint64_t state = 1;
    for (int epoch = 0; epoch < options.epochs; ++epoch) {
        Shuffle(order, state);
        for (const std::size_t k : order) perceptron.Learn(examples[k]);
    }
    sirvan::CharTaggerWeights weights = perceptron.Averaged();
    weights.rowTags = RowTagsOfRareWords(clauses);
    return weights;
}

}  // namespace segtrain
