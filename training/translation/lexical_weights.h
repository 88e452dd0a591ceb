// Word translation probabilities read off the symmetrised alignments, for the
// lexical weights of phrase pairs: w(e | f) and w(f | e), with unlinked words
// counted against the empty word.
#pragma once

#include <unordered_map>

#include "lexical_model.h"
#include "symmetrise.h"

namespace translation {

class LexicalWeights {
public:
    // Every link (and every unlinked word) counts `weight`.
    void addSentence(const SentencePair& pair, const Alignment& alignment, double weight = 1.0);

    // w(target word | source word or kEmptyWord)
    double targetGivenSource(std::uint32_t source, std::uint32_t target) const;
    // w(source word | target word or kEmptyWord)
    double sourceGivenTarget(std::uint32_t target, std::uint32_t source) const;

    static constexpr double kFloor = 1e-7;

private:
    static std::uint64_t key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t{a} << 32) | b; }
    static double ratio(const std::unordered_map<std::uint64_t, double>& links,
                        const std::unordered_map<std::uint32_t, double>& totals, std::uint32_t given, std::uint32_t word);

    // Keyed (source, target), with kEmptyWord on either side for unlinked words.
    std::unordered_map<std::uint64_t, double> links_;
    std::unordered_map<std::uint32_t, double> sourceTotals_, targetTotals_;
    std::unordered_map<std::uint64_t, double> reversed_;  // keyed (target, source)
};

// A phrase pair inside its sentence, with the links that fall inside it.
struct PhraseInstance {
    const SentencePair* pair;
    int sourceStart, sourceEnd, targetStart, targetEnd;
    Alignment links;  // positions relative to the phrase starts
};

// lex(e | f) = product over the target words of the mean w(e | f) over their
// links, or w(e | empty) for an unlinked word; lex(f | e) likewise.
double targetLexicalWeight(const PhraseInstance& phrase, const LexicalWeights& weights);
double sourceLexicalWeight(const PhraseInstance& phrase, const LexicalWeights& weights);

}  // namespace translation
