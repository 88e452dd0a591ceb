/*
 * Estimates an interpolated Kneser-Ney trigram model and stores it in back-off form, as log10
 * probabilities and back-off weights. Sentences become n-grams packed into integer keys, whose
 * sorted runs give the counts; discounts for each order come from those counts. Probabilities are
 * built from unigrams up, because each order is mixed with the one below. Bigrams that serve as
 * contexts must be marked before pruning, and pruning must precede the trigram back-off weights,
 * which depend on what the pruned model gives for bigrams.
 */
#include "kneser_ney.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace translation {

namespace {

using Key = std::uint64_t;
// Three ids of 21 bits fit in one 64-bit key, so the largest id is 2097151.
constexpr unsigned kIdBits = 21;
constexpr Key kIdMask = (Key{1} << kIdBits) - 1;

// The earliest word takes the highest bits, so sorting the keys puts n-grams with the same context
// next to each other.
Key bigramKey(Key v, Key w) { return (v << kIdBits) | w; }
Key trigramKey(Key u, Key v, Key w) { return (u << (2 * kIdBits)) | (v << kIdBits) | w; }
std::uint32_t lastWord(Key key) { return static_cast<std::uint32_t>(key & kIdMask); }
// Drops the last word: a bigram key leaves the id of its first word, a trigram key leaves the
// bigram key of its first two.
Key contextOf(Key key) { return key >> kIdBits; }
Key suffixOf(Key trigram) { return trigram & ((Key{1} << (2 * kIdBits)) - 1); }

struct Counted {
    Key key;
    std::uint32_t count;
};

// The distinct keys in ascending order with how often each occurs.
std::vector<Counted> countRuns(std::vector<Key> keys) {
    // Sorting makes equal keys neighbours, so one pass counts them: 7, 3, 7 becomes 3 once and 7
    // twice.
    std::sort(keys.begin(), keys.end());
    std::vector<Counted> runs;
    for (Key key : keys) {
        if (!runs.empty() && runs.back().key == key)
            ++runs.back().count;
        else
            runs.push_back({key, 1});
    }
    return runs;
}

// D1, D2 and D3+ from the counts of counts; fixed values where the counts
// are too few to give a discount between 0 and the count.
class Discounts {
public:
    explicit Discounts(const std::vector<std::uint32_t>& counts) {
        std::array<double, 5> n{};
        for (std::uint32_t c : counts)
            if (c >= 1 && c <= 4) ++n[c];
        // n[k] is how many n-grams have count k. With n = 100, 50, 20, 10 for counts 1 to 4, y is
        // 0.5 and the discounts are 0.5, 1.4 and 2.
        const double y = n[1] / (n[1] + 2 * n[2]);
        const std::array<double, 3> fallback{0.5, 1.0, 1.5};
        for (int k = 1; k <= 3; ++k) {
            const double d = k - (k + 1) * y * n[k + 1] / n[k];
            // A zero n[k] makes d infinite or not a number, which the isfinite test turns into the
            // fallback.
            d_[k - 1] = std::isfinite(d) && d > 0 && d < k ? d : fallback[k - 1];
        }
    }
    // Counts of 3 and more share the last discount.
    double of(std::uint32_t count) const { return count == 0 ? 0.0 : d_[std::min<std::uint32_t>(count, 3) - 1]; }
    // The mass taken from a context with these counts, before dividing by its total.
    double mass(const std::array<double, 3>& countsOfCounts) const {
        return d_[0] * countsOfCounts[0] + d_[1] * countsOfCounts[1] + d_[2] * countsOfCounts[2];
    }

private:
    std::array<double, 3> d_{};
};

// Total count and the share left for the lower order of one context.
struct Context {
    double total = 0;
    double gamma = 0;
};

Context contextOfCounts(const std::vector<std::uint32_t>& counts, const Discounts& discounts) {
    Context context;
    std::array<double, 3> n{};
    for (std::uint32_t c : counts) {
        context.total += c;
        if (c > 0) ++n[std::min<std::uint32_t>(c, 3) - 1];
    }
    // What the discounts take off is what the lower order receives. Counts 1, 1 and 4 with
    // discounts 0.5, 1 and 1.5 give (2 * 0.5 + 1.5) / 6, about 0.42. A context without counts
    // keeps gamma 0.
    if (context.total > 0) context.gamma = discounts.mass(n) / context.total;
    return context;
}

std::vector<std::uint32_t> countsOf(const std::vector<Counted>& runs) {
    std::vector<std::uint32_t> counts;
    counts.reserve(runs.size());
    for (const Counted& run : runs) counts.push_back(run.count);
    return counts;
}

// Calls visit(first, end) for every run of n-grams that share a context.
template <typename Visit>
void forEachContext(const std::vector<Counted>& ngrams, Visit visit) {
    // Relies on the n-grams being sorted by key; otherwise one context would be split into several
    // runs.
    for (std::size_t first = 0; first < ngrams.size();) {
        std::size_t end = first + 1;
        while (end < ngrams.size() && contextOf(ngrams[end].key) == contextOf(ngrams[first].key)) ++end;
        visit(first, end);
        first = end;
    }
}

Context contextOfRun(const std::vector<Counted>& ngrams, std::size_t first, std::size_t end,
                     const Discounts& discounts) {
    std::vector<std::uint32_t> counts;
    for (std::size_t i = first; i < end; ++i) counts.push_back(ngrams[i].count);
    return contextOfCounts(counts, discounts);
}

// The discounted share plus gamma times the lower-order probability; over all words this sums to 1
// when the lower order does and the context has counts.
double interpolated(std::uint32_t count, const Context& context, const Discounts& discounts, double lower) {
    const double own = context.total > 0 ? std::max(count - discounts.of(count), 0.0) / context.total : 0.0;
    return own + context.gamma * lower;
}

struct Counts {
    std::vector<Counted> trigrams;  // raw counts
    std::vector<Counted> bigrams;   // raw after "<s>", else the number of distinct words before
    std::vector<std::uint32_t> unigrams;  // by id: the number of distinct words before
};

Counts countNGrams(const LmTrainingText& text) {
    std::vector<Key> trigramKeys, startKeys;
    for (const auto& sentence : text.sentences) {
        if (sentence.empty()) continue;
        std::vector<Key> x{kSentenceStart};
        for (std::uint32_t id : sentence) {
            // A larger id would spill into the bits of the neighbouring word in the key.
            if (id > kIdMask || id >= text.vocabulary.size()) throw std::invalid_argument("word id out of range");
            x.push_back(id);
        }
        x.push_back(kSentenceEnd);
        // Nothing comes before "<s>", so this bigram is the suffix of no trigram and has to be
        // counted on its own. The sentence "a b" gives the bigram "<s> a" and the trigrams "<s> a
        // b" and "a b </s>".
        startKeys.push_back(bigramKey(x[0], x[1]));
        for (std::size_t i = 2; i < x.size(); ++i) trigramKeys.push_back(trigramKey(x[i - 2], x[i - 1], x[i]));
    }
    if (startKeys.empty()) throw std::invalid_argument("no sentence to train on");

    Counts counts;
    counts.trigrams = countRuns(std::move(trigramKeys));
    std::vector<Key> suffixes;
    suffixes.reserve(counts.trigrams.size());
    // Each distinct trigram gives its suffix once, however often it occurs, so the run length of
    // "v w" is the number of distinct words seen before it.
    for (const Counted& t : counts.trigrams) suffixes.push_back(suffixOf(t.key));
    // Bigrams after "<s>" have context id 0 and so sort before all others.
    counts.bigrams = countRuns(std::move(startKeys));
    // Appending keeps the whole list in key order, which the binary search for bigrams depends on.
    for (const Counted& b : countRuns(std::move(suffixes))) counts.bigrams.push_back(b);
    counts.unigrams.assign(text.vocabulary.size(), 0);
    // Each distinct bigram adds one to its last word, whatever its own count.
    for (const Counted& b : counts.bigrams) ++counts.unigrams[lastWord(b.key)];
    return counts;
}

double log10Of(double p) { return std::log10(p); }

// Leaves out the rare bigrams that no trigram needs as its context (those
// have hasBackoff set), and gives every context the back-off weight that makes
// its distribution sum to 1. Returns which bigrams stay; prunedIn[v] tells
// whether context v lost any.
std::vector<bool> pruneBigrams(BackoffModel& model, const std::vector<Counted>& bigrams, const std::vector<double>& p1,
                               const std::vector<double>& p2, const std::vector<double>& gamma, std::uint32_t minCount,
                               std::vector<bool>& prunedIn) {
    std::vector<bool> kept(bigrams.size(), true);
    forEachContext(bigrams, [&](std::size_t first, std::size_t end) {
        const auto v = static_cast<std::uint32_t>(contextOf(bigrams[first].key));
        double keptOwn = 0, keptLower = 0;
        for (std::size_t i = first; i < end; ++i) {
            // A rare bigram that is the context of a kept trigram stays, since it has to carry
            // that trigram's back-off weight.
            if (bigrams[i].count < minCount && !model.bigrams[i].hasBackoff) {
                kept[i] = false;
                prunedIn[v] = true;
                continue;
            }
            keptOwn += p2[i];
            keptLower += p1[lastWord(bigrams[i].key)];
        }
        // With nothing kept, the context gets no back-off entry and its log weight stays 0, a
        // factor of 1, so the unigram probabilities apply unchanged.
        if (keptOwn == 0) return;
        model.unigrams[v].hasBackoff = true;
        // The mass not used by the kept bigrams is spread over the unigram mass of the other
        // words: kept sums of 0.6 and 0.2 give 0.4 / 0.8 = 0.5. Without pruning this ratio is
        // gamma itself.
        model.unigrams[v].log10Backoff = log10Of(prunedIn[v] ? (1 - keptOwn) / (1 - keptLower) : gamma[v]);
    });
    return kept;
}

}  // namespace

BackoffModel estimateKneserNey(const LmTrainingText& text, const KneserNeyOptions& options) {
    const Counts counts = countNGrams(text);
    const Discounts d1(counts.unigrams), d2(countsOf(counts.bigrams)), d3(countsOf(counts.trigrams));
    const std::size_t vocabulary = text.vocabulary.size();

    BackoffModel model;
    model.vocabulary = text.vocabulary;

    // Unigrams, interpolated with the uniform distribution over every word but "<s>".
    const Context root = contextOfCounts(counts.unigrams, d1);
    std::vector<double> p1(vocabulary, 0.0);
    for (std::uint32_t w = 0; w < vocabulary; ++w) {
        if (w != kSentenceStart) p1[w] = interpolated(counts.unigrams[w], root, d1, 1.0 / (vocabulary - 1));
        // "<s>" is never predicted and has probability 0, whose logarithm would be minus infinity,
        // so it gets -99 instead.
        model.unigrams.push_back({{w, 0, 0}, w == kSentenceStart ? -99.0 : log10Of(p1[w]), 0.0, false});
    }

    // p2 runs parallel to counts.bigrams, while gamma2 is indexed by the id of the context word.
    std::vector<double> p2(counts.bigrams.size());
    std::vector<double> gamma2(vocabulary, 0.0);
    forEachContext(counts.bigrams, [&](std::size_t first, std::size_t end) {
        const Context context = contextOfRun(counts.bigrams, first, end, d2);
        for (std::size_t i = first; i < end; ++i)
            p2[i] = interpolated(counts.bigrams[i].count, context, d2, p1[lastWord(counts.bigrams[i].key)]);
        gamma2[contextOf(counts.bigrams[first].key)] = context.gamma;
    });
    // Gives the insertion point when a key is absent, so callers must ask for bigrams that exist.
    // The first two and the last two words of a counted trigram always do.
    auto bigramIndex = [&](Key key) {
        auto it = std::lower_bound(counts.bigrams.begin(), counts.bigrams.end(), key,
                                   [](const Counted& c, Key k) { return c.key < k; });
        return static_cast<std::size_t>(it - counts.bigrams.begin());
    };
    // Model bigrams keep the order of the counts, so one index serves both lists until the pruned
    // ones are taken out at the end.
    for (std::size_t i = 0; i < counts.bigrams.size(); ++i) {
        const Key key = counts.bigrams[i].key;
        model.bigrams.push_back({{static_cast<std::uint32_t>(contextOf(key)), lastWord(key), 0}, log10Of(p2[i]), 0.0, false});
    }

    const auto keptTrigram = [&](const Counted& t) { return t.count >= options.minTrigramCount; };
    forEachContext(counts.trigrams, [&](std::size_t first, std::size_t end) {
        // One kept trigram is enough to make its first two words a needed context.
        if (std::any_of(counts.trigrams.begin() + first, counts.trigrams.begin() + end, keptTrigram))
            model.bigrams[bigramIndex(contextOf(counts.trigrams[first].key))].hasBackoff = true;
    });
    std::vector<bool> prunedIn(vocabulary, false);
    const std::vector<bool> keptBigram =
        pruneBigrams(model, counts.bigrams, p1, p2, gamma2, options.minBigramCount, prunedIn);
    // What the model gives a bigram once the pruned ones back off to the unigrams.
    const auto pruned2 = [&](std::size_t i) {
        // A kept bigram has its own entry; a pruned one is worth the back-off weight of its first
        // word times the unigram probability.
        if (keptBigram[i]) return p2[i];
        const NGram& v = model.unigrams[contextOf(counts.bigrams[i].key)];
        return std::pow(10.0, v.hasBackoff ? v.log10Backoff : 0.0) * p1[lastWord(counts.bigrams[i].key)];
    };

    forEachContext(counts.trigrams, [&](std::size_t first, std::size_t end) {
        // Totals and gamma include the trigrams about to be dropped, so pruning does not alter the
        // probabilities of those that stay.
        const Context context = contextOfRun(counts.trigrams, first, end, d3);
        const Key uv = contextOf(counts.trigrams[first].key);
        double keptOwn = 0, keptLower = 0;
        // If the middle word lost bigrams, the lower distribution has changed, and gamma no longer
        // makes the sum 1 even when every trigram here stays.
        bool pruned = prunedIn[lastWord(uv)];
        for (std::size_t i = first; i < end; ++i) {
            const Counted& t = counts.trigrams[i];
            const std::size_t suffix = bigramIndex(suffixOf(t.key));
            if (!keptTrigram(t)) {
                pruned = true;
                continue;
            }
            // The probability itself uses the unpruned bigram estimate; only the back-off weight
            // has to match what the pruned model returns.
            const double p = interpolated(t.count, context, d3, p2[suffix]);
            keptOwn += p;
            keptLower += pruned2(suffix);
            model.trigrams.push_back({{static_cast<std::uint32_t>(contextOf(uv)), lastWord(uv), lastWord(t.key)},
                                      log10Of(p), 0.0, false});
        }
        // Such a context was not marked as needed either, so its bigram may already be pruned and
        // needs no weight.
        if (keptOwn == 0) return;
        NGram& bigram = model.bigrams[bigramIndex(uv)];
        bigram.log10Backoff = log10Of(pruned ? (1 - keptOwn) / (1 - keptLower) : context.gamma);
    });
    // The pruned bigrams can only go now, as every lookup by bigramIndex above counts on their
    // places.
    std::vector<NGram> bigrams;
    bigrams.reserve(model.bigrams.size());
    for (std::size_t i = 0; i < keptBigram.size(); ++i)
        if (keptBigram[i]) bigrams.push_back(model.bigrams[i]);
    model.bigrams = std::move(bigrams);
    return model;
}

}  // namespace translation
