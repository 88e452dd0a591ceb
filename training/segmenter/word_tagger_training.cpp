/*
 * Trains the word tagger as an averaged perceptron over hashed features. Clauses are first reduced
 * to counted words, from which a table of the tags seen with each word is built; each clause then
 * becomes parallel arrays of word codes, gold tags and possible tags. Learn goes over these arrays
 * once per clause and epoch, and Averaged turns the result into the weights of the file. Only
 * words seen with more than one tag are guessed and corrected.
 */
#include "word_tagger_training.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>

#include "graph_units.h"

namespace segtrain {
namespace {

using TagSet = std::vector<std::int32_t>;

// A clause's words from the begin marker to the end marker, with the tags
// each may have (none: only its gold tag) and its commonest tag.
struct TaggedWords {
    std::vector<std::uint32_t> codes;
    std::vector<std::int32_t> gold;
    std::vector<std::int32_t> likeliest;
    // Points into the table from TagsOfWords, which must outlive the example and stay unchanged;
    // null when there is nothing to choose.
    std::vector<const TagSet*> choices;
};

struct SeenTags {
    TagSet tags;
    std::int32_t commonest = 0;
};

std::vector<CountedClause> CountedClauses(const std::vector<Clause>& clauses, NamePolicy policy,
                                          const SurnameSet& surnames) {
    std::vector<CountedClause> out;
    out.reserve(clauses.size());
    for (const Clause& clause : clauses) out.push_back(CountWords(clause, policy, surnames));
    return out;
}

// The tags of every dictionary word as the core dictionary files them.
std::unordered_map<std::string, SeenTags> TagsOfWords(const std::vector<CountedClause>& clauses) {
    std::unordered_map<std::string, std::map<std::int32_t, int>> counts;
    // Number and string placeholders stay out of the table, so TagWords gives them no choice and
    // their own tag as the likeliest.
    for (const CountedClause& clause : clauses)
        for (const CountedWord& word : clause.sequence)
            if (word.inCore && word.form != kNumberWord && word.form != kStringWord) ++counts[word.form][word.tag];
    std::unordered_map<std::string, SeenTags> out;
    for (const auto& [form, tags] : counts) {
        SeenTags& seen = out[form];
        int most = 0;
        for (const auto& [tag, n] : tags) {
            seen.tags.push_back(tag);
            // Tags come in ascending order, so on a tie the smaller packed tag wins.
            if (n > most) most = n, seen.commonest = tag;
        }
    }
    return out;
}

TaggedWords TagWords(const CountedClause& clause, const std::unordered_map<std::string, SeenTags>& seen) {
    TaggedWords out;
    const auto add = [&](std::string_view form, std::int32_t tag) {
        out.codes.push_back(sirvan::WordCode(form));
        out.gold.push_back(tag);
        const auto found = seen.find(std::string(form));
        const bool several = found != seen.end() && found->second.tags.size() > 1;
        out.choices.push_back(several ? &found->second.tags : nullptr);
        out.likeliest.push_back(found != seen.end() ? found->second.commonest : tag);
    };
    add(kBeginMarker, kBeginTag);
    for (const CountedWord& word : clause.sequence) add(word.form, word.tag);
    add(kEndMarker, kEndTag);
    return out;
}

class Perceptron {
public:
    explicit Perceptron(int bits) : bits_(bits), weights_(std::size_t{1} << bits), sums_(weights_.size()) {}

    // Tags the words left to right with the current weights, correcting them
    // where they miss the gold tag.
    void Learn(const TaggedWords& example) {
        // Steps count clauses, not words, and the first is 1; Averaged divides by the total, so it
        // needs at least one Learn call before it.
        ++step_;
        const int n = static_cast<int>(example.codes.size());
        // Starts from the gold tags and is overwritten by guesses as the loop goes, so later words
        // see the tagger's own mistakes, while words without a choice keep the gold tag.
        predicted_.assign(example.gold.begin(), example.gold.end());
        const auto code = [&](int k) { return k < 0 || k >= n ? 0u : example.codes[k]; };
        // Skips the two markers, which also keeps k - 1 and k + 1 inside the arrays.
        for (int k = 1; k + 1 < n; ++k) {
            if (example.choices[k] == nullptr) continue;
            const sirvan::WordContext context{{code(k - 2), code(k - 1), code(k), code(k + 1), code(k + 2)},
                                              predicted_[k - 1], k >= 2 ? predicted_[k - 2] : 0,
                                              example.likeliest[k + 1]};
            std::int32_t guess = 0;
            double best = -1e300;
            for (const std::int32_t tag : *example.choices[k]) {
                const double score = Score(context, tag);
                // Ties keep the earlier tag, so with all weights at zero the smallest tag is
                // guessed.
                if (score > best) best = score, guess = tag;
            }
            if (guess != example.gold[k]) {
                Update(context, example.gold[k], 1);
                Update(context, guess, -1);
            }
            predicted_[k] = guess;
        }
    }

    // Averaged weights in the file's units (the few beyond int16 clipped).
    sirvan::WordTaggerWeights Averaged() const {
        sirvan::WordTaggerWeights out;
        out.bits = bits_;
        out.features.resize(weights_.size());
        for (std::size_t k = 0; k < weights_.size(); ++k) {
            // Gives the mean of the weight as each step began, without adding up the whole table
            // at every step. A weight raised by 1 at step 1 of 4 has the sum 1 and averages 1 -
            // 1/4 = 0.75, the mean of 0, 1, 1 and 1.
            const double average = weights_[k] - sums_[k] / static_cast<double>(step_);
            out.features[k] = static_cast<std::int16_t>(
                std::clamp<long>(std::lround(average * sirvan::kWordWeightScale), INT16_MIN, INT16_MAX));
        }
        return out;
    }

private:
    double Score(const sirvan::WordContext& context, std::int32_t tag) {
        sirvan::WordFeatureBuckets(context, tag, bits_, buckets_);
        double score = 0;
        for (const std::uint32_t b : buckets_) score += weights_[b];
        return score;
    }

    void Update(const sirvan::WordContext& context, std::int32_t tag, double delta) {
        // Filled afresh because the last Score call may have left the buckets of another tag.
        sirvan::WordFeatureBuckets(context, tag, bits_, buckets_);
        for (const std::uint32_t b : buckets_) {
            weights_[b] += delta;
            sums_[b] += static_cast<double>(step_) * delta;
        }
    }

    int bits_;
    std::int64_t step_ = 0;
    std::vector<double> weights_;
    // Sized from weights_, so it must be declared after it; holds each change times the step it
    // was made at.
    std::vector<double> sums_;
    std::array<std::uint32_t, sirvan::kWordFeatures> buckets_{};
    std::vector<std::int32_t> predicted_;
};

}  // namespace

sirvan::WordTaggerWeights TrainWordTagger(const std::vector<Clause>& clauses, NamePolicy policy,
                                          const SurnameSet& surnames, const WordTaggerOptions& options) {
    const std::vector<CountedClause> counted = CountedClauses(clauses, policy, surnames);
    const auto seen = TagsOfWords(counted);
    std::vector<TaggedWords> examples;
    examples.reserve(counted.size());
    for (const CountedClause& clause : counted) examples.push_back(TagWords(clause, seen));
    Perceptron perceptron(options.bits);
    // Clauses come in the same order in each epoch, and the weights carry over from one epoch to
    // the next.
    for (int epoch = 0; epoch < options.epochs; ++epoch)
        for (const TaggedWords& example : examples) perceptron.Learn(example);
    return perceptron.Averaged();
}

}  // namespace segtrain
