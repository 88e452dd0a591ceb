/*
 * Learns word alignments by forward-backward passes and reads the best one off with a Viterbi
 * search. Each pass weighs all state paths of a pair under the current lexical table and jump
 * weights, gathers expected counts over all pairs, and then replaces both. Training and search
 * share one state layout: every given position has a word state and an empty-word state, and the
 * latter remembers the position so that the next jump can start from it. Jump weights are stored
 * unnormalised and scaled to each sentence length when used.
 */
#include "hmm_aligner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace translation {

namespace {

// Maps distances -10..10 to indices 0..20; anything further shares the end bucket, so 14 gives 20.
int bucket(int distance) { return std::clamp(distance, -HmmAligner::kMaxJump, HmmAligner::kMaxJump) + HmmAligner::kMaxJump; }

// jump(i | k) for k from -1 to n-1 lives at row k + 1.
struct JumpMatrix {
    std::size_t n;
    std::vector<double> values;
    double at(int k, std::size_t i) const { return values[static_cast<std::size_t>(k + 1) * n + i]; }
};

}  // namespace

// The starting weight of distance d is 1 / (1 + |d - 1|): 1 for the next word, 0.5 for staying or
// skipping one.
HmmAligner::HmmAligner(TranslationTable table, const HmmOptions& options) : table_(std::move(table)), options_(options) {
    // Before training, short forward jumps are likeliest.
    for (int d = -kMaxJump; d <= kMaxJump; ++d) jumps_[bucket(d)] = 1.0 / (1.0 + std::abs(d - 1));
}

double HmmAligner::jumpWeight(int distance) const { return jumps_[bucket(distance)]; }

// Each row is divided by its own sum, since only n positions can be reached. With the starting
// weights and n = 2, the row for k = 0 has weights 0.5 and 1 and becomes 1/3 and 2/3.
std::vector<double> HmmAligner::jumpTable(std::size_t n) const {
    std::vector<double> values((n + 1) * n);
    for (int k = -1; k < static_cast<int>(n); ++k) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) sum += jumpWeight(static_cast<int>(i) - k);
        for (std::size_t i = 0; i < n; ++i)
            values[static_cast<std::size_t>(k + 1) * n + i] = jumpWeight(static_cast<int>(i) - k) / sum;
    }
    return values;
}

void HmmAligner::train(const std::vector<DirectedPair>& pairs) {
    for (int iteration = 0; iteration < options_.iterations; ++iteration) pass(pairs);
}

// States 0..n-1 are the given words, n..2n-1 the empty word after given position s-n.
void HmmAligner::pass(const std::vector<DirectedPair>& pairs) {
    const double p0 = options_.emptyProbability;
    // The counts run over all pairs and replace the model only after the loop, so every pair in a
    // pass is weighed with the same parameters.
    TranslationCounts counts;
    std::array<double, 2 * kMaxJump + 1> jumpCounts{};
    std::vector<double> alpha, beta, scale, emit, emitEmpty;
    for (const DirectedPair& pair : pairs) {
        const WordIds& e = *pair.given;
        const WordIds& f = *pair.generated;
        const std::size_t n = e.size(), m = f.size();
        if (n == 0 || m == 0) continue;
        const JumpMatrix jump{n, jumpTable(n)};
        const std::size_t states = 2 * n;
        alpha.assign(m * states, 0.0);
        beta.assign(m * states, 0.0);
        scale.assign(m, 0.0);
        emit.assign(m * n, 0.0);
        emitEmpty.assign(m, 0.0);
        for (std::size_t j = 0; j < m; ++j) {
            emitEmpty[j] = table_.probability(kEmptyWord, f[j]);
            for (std::size_t i = 0; i < n; ++i) emit[j * n + i] = table_.probability(e[i], f[j]);
        }

        for (std::size_t j = 0; j < m; ++j) {
            double* a = &alpha[j * states];
            for (std::size_t i = 0; i < n; ++i) {
                double into = 0;
                if (j == 0) {
                    into = jump.at(-1, i);
                } else {
                    const double* prev = &alpha[(j - 1) * states];
                    // The word state and the empty state of position k are added together because
                    // a jump from either starts at k.
                    for (std::size_t k = 0; k < n; ++k) into += (prev[k] + prev[n + k]) * jump.at(static_cast<int>(k), i);
                }
                a[i] = (1 - p0) * into * emit[j * n + i];
                // An empty state can only be entered from its own position, which it carries on
                // unchanged. The first word has no position yet, so the empty share is spread
                // evenly over all n.
                const double stay = j == 0 ? 1.0 / n : alpha[(j - 1) * states + i] + alpha[(j - 1) * states + n + i];
                a[n + i] = p0 * stay * emitEmpty[j];
            }
            // Scaling every row to sum 1 keeps long sentences from underflowing; the divisors are
            // kept for the backward pass.
            double sum = 0;
            for (std::size_t s = 0; s < states; ++s) sum += a[s];
            scale[j] = sum;
            for (std::size_t s = 0; s < states; ++s) a[s] /= sum;
        }

        for (std::size_t s = 0; s < states; ++s) beta[(m - 1) * states + s] = 1.0;
        for (std::size_t j = m - 1; j > 0; --j) {
            const double* next = &beta[j * states];
            double* b = &beta[(j - 1) * states];
            for (std::size_t k = 0; k < n; ++k) {
                double out = 0;
                for (std::size_t i = 0; i < n; ++i) out += jump.at(static_cast<int>(k), i) * emit[j * n + i] * next[i];
                // Dividing by the same scale as the forward row makes alpha times beta the
                // probability of a state given the whole pair, with no further normalising.
                const double value = ((1 - p0) * out + p0 * emitEmpty[j] * next[n + k]) / scale[j];
                // Both states of a position share one value, as what follows depends on the
                // position alone.
                b[k] = b[n + k] = value;
            }
        }

        for (std::size_t j = 0; j < m; ++j) {
            const double* a = &alpha[j * states];
            const double* b = &beta[j * states];
            // The n empty states stand for one empty word, so their shares are added up into a
            // single count.
            double empty = 0;
            for (std::size_t i = 0; i < n; ++i) {
                counts.add(e[i], f[j], a[i] * b[i]);
                empty += a[n + i] * b[n + i];
            }
            counts.add(kEmptyWord, f[j], empty);
            if (j == 0) {
                // The first word jumps from position -1, hence a distance of i + 1.
                for (std::size_t i = 0; i < n; ++i) jumpCounts[bucket(static_cast<int>(i) + 1)] += a[i] * b[i];
                continue;
            }
            const double* prev = &alpha[(j - 1) * states];
            // Expected count of each move from k to i between words j - 1 and j. Moves into an
            // empty state make no jump and are not counted.
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t i = 0; i < n; ++i)
                    jumpCounts[bucket(static_cast<int>(i) - static_cast<int>(k))] +=
                        (prev[k] + prev[n + k]) * (1 - p0) * jump.at(static_cast<int>(k), i) * emit[j * n + i] * b[i] /
                        scale[j];
        }
    }
    table_ = counts.normalised();
    // A little mass on every jump keeps unseen distances possible.
    for (std::size_t d = 0; d < jumps_.size(); ++d) jumps_[d] = jumpCounts[d] + 0.1;
}

DirectedAlignment HmmAligner::viterbi(const DirectedPair& pair) const {
    const WordIds& e = *pair.given;
    const WordIds& f = *pair.generated;
    const std::size_t n = e.size(), m = f.size();
    DirectedAlignment alignment(m, -1);
    if (n == 0 || m == 0) return alignment;
    const double p0 = options_.emptyProbability;
    const JumpMatrix jump{n, jumpTable(n)};
    const std::size_t states = 2 * n;
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    // Scores are sums of logarithms, so long sentences need no scaling here; minus infinity marks
    // a state not reached yet.
    std::vector<double> score(m * states, kNone);
    std::vector<std::size_t> from(m * states, 0);

    for (std::size_t j = 0; j < m; ++j) {
        const double emptyEmit = std::log(table_.probability(kEmptyWord, f[j]));
        for (std::size_t i = 0; i < n; ++i) {
            const double wordEmit = std::log(table_.probability(e[i], f[j]));
            double& word = score[j * states + i];
            double& empty = score[j * states + n + i];
            if (j == 0) {
                word = std::log((1 - p0) * jump.at(-1, i)) + wordEmit;
                empty = std::log(p0 / n) + emptyEmit;
                continue;
            }
            for (std::size_t s = 0; s < states; ++s) {
                // s % n gives the position of either kind of state: with n = 3, states 1 and 4
                // both jump from position 1.
                const double via = score[(j - 1) * states + s] + std::log((1 - p0) * jump.at(static_cast<int>(s % n), i));
                if (via > word) {
                    word = via;
                    from[j * states + i] = s;
                }
            }
            // The emission is the same for every predecessor, so it is added once the best one is
            // known.
            word += wordEmit;
            // The only predecessors of an empty state are the word and empty states of its own
            // position.
            for (std::size_t s : {i, n + i}) {
                const double via = score[(j - 1) * states + s] + std::log(p0);
                if (via > empty) {
                    empty = via;
                    from[j * states + n + i] = s;
                }
            }
            empty += emptyEmit;
        }
    }
    std::size_t state = 0;
    for (std::size_t s = 1; s < states; ++s)
        if (score[(m - 1) * states + s] > score[(m - 1) * states + state]) state = s;
    // Walks back from the best final state. alignment[j] is set before the state is replaced,
    // because from[j] names the state at word j - 1.
    for (std::size_t j = m; j-- > 0;) {
        alignment[j] = state < n ? static_cast<int>(state) : -1;
        if (j > 0) state = from[j * states + state];
    }
    return alignment;
}

}  // namespace translation
