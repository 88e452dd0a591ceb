/*
 * Gathers the words of a text, has them measured against the learner's lists and the HSK data, and
 * puts the figures into a text for display. VocabularyOf does the middle step and passes the
 * dictionary in as a lookup function.
 */
#include "app/pages/vocabulary/text_words.h"

#include <QCoreApplication>

#include "lexicon/dictionary.h"

namespace vocabulary {

std::vector<std::string> TextWords(const study::ClauseList& clauses) {
    std::vector<std::string> words;
    // Repeats are kept, so the result has one entry for each occurrence in the text.
    for (const std::unique_ptr<study::CClause>& clause : clauses)
        words.insert(words.end(), clause->words.begin(), clause->words.end());
    return words;
}

review::TextVocabulary VocabularyOf(study::CLexicon& lexicon, const study::ClauseList& clauses) {
    const review::WordLookup lookup = [&lexicon](const std::string& word) {
        // Without a dictionary the lookup returns no entries, so the words can still be counted.
        return lexicon.dictionary ? lexicon::lookupWord(*lexicon.dictionary, word)
                                  : std::vector<lexicon::DictionaryEntry>{};
    };
    return review::textVocabulary(TextWords(clauses), lexicon.learner.lists, lexicon.hsk, lookup);
}

QString CoverageText(const review::TextVocabulary& vocabulary) {
    // The arguments fill %1 to %3 in turn, the last with one decimal: 96 known of 120 words read
    // as 80.0 %.
    QString text = QCoreApplication::translate("TextWords", "%1 words in the text, %2 of them known (%3 %)")
                       .arg(vocabulary.tokens)
                       .arg(vocabulary.knownTokens)
                       .arg(vocabulary.knownPercent(), 0, 'f', 1);
    text += QCoreApplication::translate("TextWords", "\nCovered by HSK words up to level:");
    for (int level = 1; level <= review::kHskLevels; ++level)
        text += QStringLiteral("   %1: %2 %").arg(level).arg(vocabulary.hskCoveragePercent(level), 0, 'f', 1);
    return text;
}

}  // namespace vocabulary
