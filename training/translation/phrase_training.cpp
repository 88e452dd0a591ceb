#include "phrase_training.h"

namespace translation {

namespace {

WordIds slice(const WordIds& words, int first, int last) {
    return WordIds(words.begin() + first, words.begin() + last + 1);
}

PhraseInstance instanceOf(const SentencePair& pair, const Alignment& alignment, const PhraseSpan& span) {
    PhraseInstance instance{&pair, span.sourceStart, span.sourceEnd, span.targetStart, span.targetEnd, {}};
    for (const auto& [s, t] : alignment)
        if (s >= span.sourceStart && s <= span.sourceEnd && t >= span.targetStart && t <= span.targetEnd)
            instance.links.emplace_back(s - span.sourceStart, t - span.targetStart);
    return instance;
}

}  // namespace

LexicalWeights lexicalWeightsOf(const ParallelCorpus& corpus, const std::vector<Alignment>& alignments) {
    LexicalWeights weights;
    for (std::size_t k = 0; k < corpus.pairs.size(); ++k) weights.addSentence(corpus.pairs[k], alignments[k]);
    return weights;
}

void addCorpusPhrases(PhraseCounts& counts, const ParallelCorpus& corpus, const std::vector<Alignment>& alignments,
                      const LexicalWeights& weights, const ExtractionLimits& limits) {
    for (std::size_t k = 0; k < corpus.pairs.size(); ++k) {
        const SentencePair& pair = corpus.pairs[k];
        const auto spans = extractPhrases(alignments[k], clauseOfPositions(pair), static_cast<int>(pair.target.size()), limits);
        for (const PhraseSpan& span : spans) {
            const PhraseInstance instance = instanceOf(pair, alignments[k], span);
            counts.add(slice(pair.source, span.sourceStart, span.sourceEnd), slice(pair.target, span.targetStart, span.targetEnd),
                       1.0, targetLexicalWeight(instance, weights), sourceLexicalWeight(instance, weights));
        }
    }
}

void addDictionaryPhrases(PhraseCounts& counts, ParallelCorpus& corpus,
                          const std::vector<DictionaryTranslations>& entries, const LexicalWeights& weights,
                          DictionaryUse use, double weight) {
    if (use == DictionaryUse::None) return;
    for (const DictionaryTranslations& entry : entries) {
        const WordIds source{corpus.source.add(entry.word)};
        if (use == DictionaryUse::UnseenWords && counts.hasSource(source)) continue;
        for (std::size_t r = 0; r < entry.targets.size(); ++r) {
            SentencePair pair{source, {}, {1}};
            for (const std::string& word : entry.targets[r]) pair.target.push_back(corpus.target.add(word));
            const int last = static_cast<int>(pair.target.size()) - 1;
            PhraseInstance instance{&pair, 0, 0, 0, last, {}};
            for (int t = 0; t <= last; ++t) instance.links.emplace_back(0, t);
            counts.add(pair.source, pair.target, weight / static_cast<double>(r + 1),
                       targetLexicalWeight(instance, weights), sourceLexicalWeight(instance, weights));
        }
    }
}

}  // namespace translation
