/*
 * Collects phrase counts from three kinds of evidence: phrase pairs cut from aligned sentences,
 * source words that stay without a link, and dictionary renderings. The lexical weights are
 * gathered from the whole corpus first, because the other steps score their phrases with them.
 * Alignments and sentence pairs belong together by index throughout. The dictionary step may ask
 * the counts which words they already hold, so phrases added before it decide what it skips.
 */
#include "phrase_training.h"

#include <algorithm>
#include <unordered_map>

#include "punctuation.h"

namespace translation {

namespace {

// Both ends are inclusive, hence the + 1: first 2 and last 4 give three words.
WordIds slice(const WordIds& words, int first, int last) {
    return WordIds(words.begin() + first, words.begin() + last + 1);
}

// Keeps the links with both ends inside the span and counts their positions from the span's start:
// with source 3 to 4 and target 5 to 6, the link (4, 5) becomes (1, 0). The instance points at the
// pair, which must outlive it.
PhraseInstance instanceOf(const SentencePair& pair, const Alignment& alignment, const PhraseSpan& span) {
    PhraseInstance instance{&pair, span.sourceStart, span.sourceEnd, span.targetStart, span.targetEnd, {}};
    for (const auto& [s, t] : alignment)
        if (s >= span.sourceStart && s <= span.sourceEnd && t >= span.targetStart && t <= span.targetEnd)
            instance.links.emplace_back(s - span.sourceStart, t - span.targetStart);
    return instance;
}

// English punctuation only where the Chinese has some: a phrase grown over an
// unlinked final "." would put one after any last word.
bool punctuationMatched(const ParallelCorpus& corpus, const SentencePair& pair, const PhraseSpan& span) {
    auto anyOf = [](const WordIds& words, int first, int last, const Vocabulary& vocabulary, auto isMark) {
        for (int k = first; k <= last; ++k)
            if (isMark(vocabulary.word(words[static_cast<std::size_t>(k)]))) return true;
        return false;
    };
    // The condition runs one way: an English mark needs a Chinese mark in the source span, while a
    // Chinese mark without an English one passes.
    return !anyOf(pair.target, span.targetStart, span.targetEnd, corpus.target, isEnglishPunctuation) ||
           anyOf(pair.source, span.sourceStart, span.sourceEnd, corpus.source, isChinesePunctuation);
}

}  // namespace

LexicalWeights lexicalWeightsOf(const ParallelCorpus& corpus, const std::vector<Alignment>& alignments) {
    LexicalWeights weights;
    // The alignments must be at least as many as the pairs and in the same order.
    for (std::size_t k = 0; k < corpus.pairs.size(); ++k) weights.addSentence(corpus.pairs[k], alignments[k]);
    return weights;
}

void addCorpusPhrases(PhraseCounts& counts, const ParallelCorpus& corpus, const std::vector<Alignment>& alignments,
                      const LexicalWeights& weights, const ExtractionLimits& limits) {
    for (std::size_t k = 0; k < corpus.pairs.size(); ++k) {
        const SentencePair& pair = corpus.pairs[k];
        // Extraction sees only positions: the links, the clause of each source word and the target
        // length. The words come in afterwards, for the punctuation test and the counts.
        const auto spans = extractPhrases(alignments[k], clauseOfPositions(pair), static_cast<int>(pair.target.size()), limits);
        for (const PhraseSpan& span : spans) {
            if (!punctuationMatched(corpus, pair, span)) continue;
            const PhraseInstance instance = instanceOf(pair, alignments[k], span);
            counts.add(slice(pair.source, span.sourceStart, span.sourceEnd), slice(pair.target, span.targetStart, span.targetEnd),
                       1.0, targetLexicalWeight(instance, weights), sourceLexicalWeight(instance, weights));
        }
    }
}

void addDeletionPhrases(PhraseCounts& counts, const ParallelCorpus& corpus, const std::vector<Alignment>& alignments,
                        const LexicalWeights& weights, const DeletionLimits& limits) {
    // Both maps are keyed by source word id. Every sighting goes into seen, so a word found in
    // unlinked has a total there as well.
    std::unordered_map<std::uint32_t, double> unlinked, seen;
    for (std::size_t k = 0; k < corpus.pairs.size(); ++k) {
        std::vector<bool> linked(corpus.pairs[k].source.size(), false);
        // One link is enough to make a position count as linked, however many it has.
        for (const auto& link : alignments[k]) linked[static_cast<std::size_t>(link.first)] = true;
        for (std::size_t s = 0; s < linked.size(); ++s) {
            seen[corpus.pairs[k].source[s]] += 1;
            if (!linked[s]) unlinked[corpus.pairs[k].source[s]] += 1;
        }
    }
    // Numbers, Latin words and glosses left unlinked are alignment slips; their English is plain.
    auto chinese = [&](std::uint32_t word) { return static_cast<unsigned char>(corpus.source.word(word)[0]) >= 0x81; };
    // Both limits must hold. With the defaults, a word unlinked 12 times of 30 passes (12 >= 10
    // and 12 >= 9), but 12 times of 50 does not (12 < 15). The byte test keeps out words that
    // start with an ASCII character, since GBK lead bytes begin at 0x81.
    for (const auto& [word, sightings] : unlinked)
        if (sightings >= limits.minSightings && sightings >= limits.minShare * seen[word] && chinese(word))
            counts.add({word}, {}, sightings, 1.0, weights.sourceGivenTarget(kEmptyWord, word));
}

// Works in two passes: all renderings are collected first, because the dictionary's own weights
// must have seen every one of them before any is scored.
void addDictionaryPhrases(PhraseCounts& counts, ParallelCorpus& corpus,
                          const std::vector<DictionaryTranslations>& entries, const LexicalWeights& weights,
                          DictionaryUse use, double weight) {
    if (use == DictionaryUse::None) return;
    struct Rendering {
        SentencePair pair;
        PhraseInstance instance;
        double count;
    };
    std::vector<Rendering> renderings;
    for (const DictionaryTranslations& entry : entries) {
        // Adding the word gives it an id even when no sentence holds it, which is why the corpus
        // is not const here.
        const WordIds source{corpus.source.add(entry.word)};
        // Nothing is added to the counts until the last loop, so two entries for the same word do
        // not shut each other out.
        if (use == DictionaryUse::UnseenWords && counts.hasSource(source)) continue;
        for (std::size_t r = 0; r < entry.targets.size(); ++r) {
            SentencePair pair{source, {}, {1}};
            for (const std::string& word : entry.targets[r]) pair.target.push_back(corpus.target.add(word));
            const int last = static_cast<int>(pair.target.size()) - 1;
            // The pair pointer stays null for now: the vector may still grow and move its
            // elements, which would leave a pointer to the pair dangling.
            PhraseInstance instance{nullptr, 0, 0, 0, last, {}};
            for (int t = 0; t <= last; ++t) instance.links.emplace_back(0, t);
            // The count falls with the rank: a weight of 1 gives 1, 0.5, 0.33 and so on.
            renderings.push_back({std::move(pair), std::move(instance), weight / static_cast<double>(r + 1)});
        }
    }
    // Words the pairs never linked would otherwise weigh the floor, which
    // ranked a word's renderings by their length alone (高达: "gouda" before "reach up to").
    LexicalWeights dictionaryWeights;
    for (const Rendering& rendering : renderings)
        dictionaryWeights.addSentence(rendering.pair, rendering.instance.links, rendering.count);
    for (Rendering& rendering : renderings) {
        // The vector no longer grows, so the address of the pair holds from here on.
        rendering.instance.pair = &rendering.pair;
        const PhraseInstance& instance = rendering.instance;
        counts.add(rendering.pair.source, rendering.pair.target, rendering.count,
                   std::max(targetLexicalWeight(instance, weights), targetLexicalWeight(instance, dictionaryWeights)),
                   std::max(sourceLexicalWeight(instance, weights), sourceLexicalWeight(instance, dictionaryWeights)));
    }
}

}  // namespace translation
