/*
 * Turns scored phrase ids back into words and writes them as text lines. The table is taken by
 * value, so sorting it leaves the caller's copy as it was. Only the sources are sorted here:
 * candidates are written in the order they arrive, so they must come already ranked.
 */
#include "phrase_table_writer.h"

#include <algorithm>
#include <cstdio>

namespace translation {

namespace {

// Token by token, so that the phrases of one first token stay together
// whatever bytes the tokens hold.
bool tokensBefore(const WordIds& a, const WordIds& b, const Vocabulary& words) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](std::uint32_t x, std::uint32_t y) {
        return words.word(x) < words.word(y);
    });
}

}  // namespace

std::string scoreText(double score) {
    char text[32];
    // The floor comes before the formatting, so a score of 0 prints as 1e-30 and 0.25 prints as
    // 0.25.
    std::snprintf(text, sizeof text, "%.7g", std::max(score, 1e-30));
    return text;
}

std::string phraseText(const WordIds& phrase, const Vocabulary& vocabulary) {
    std::string text;
    for (std::uint32_t id : phrase) {
        if (!text.empty()) text += ' ';
        text += vocabulary.word(id);
    }
    return text;
}

bool writePhraseTable(std::ostream& out, std::vector<ScoredSource> table, const PhraseCounts& counts,
                      const Vocabulary& sourceWords, const Vocabulary& targetWords) {
    std::sort(table.begin(), table.end(), [&](const ScoredSource& a, const ScoredSource& b) {
        return tokensBefore(counts.sourcePhrase(a.source), counts.sourcePhrase(b.source), sourceWords);
    });
    for (const ScoredSource& source : table) {
        const std::string prefix = phraseText(counts.sourcePhrase(source.source), sourceWords) + " ||| ";
        for (const ScoredCandidate& candidate : source.candidates) {
            out << prefix << phraseText(counts.targetPhrase(candidate.target), targetWords) << " |||";
            for (double score : candidate.scores) out << ' ' << scoreText(score);
            out << '\n';
        }
    }
    // A failed stream stays failed, so one check after the loops covers every write.
    return static_cast<bool>(out);
}

}  // namespace translation
