/*
 * Finds each word of a clause in the clause's text, moving one cursor forward so that a repeated
 * word matches its next occurrence.
 */
#include "app/study/original_words.h"

#include "lexicon/character_maps.h"

namespace study {

void AlignOriginalWords(CClause& clause, std::u16string_view simplifiedText, std::u16string_view originalText) {
    clause.originalWords.clear();
    clause.spaceBefore.clear();
    const bool aligned = simplifiedText.size() == originalText.size();
    std::size_t cursor = 0;
    for (const std::string& gbk : clause.words) {
        std::u16string word = lexicon::gbkToUnicode(clause.lexicon->maps, gbk);
        std::size_t at = word.empty() ? std::u16string_view::npos : simplifiedText.find(word, cursor);
        bool space = false;
        if (at != std::u16string_view::npos) {
            space = at > cursor && simplifiedText.substr(cursor, at - cursor).find(u' ') != std::u16string_view::npos;
            // A position in the simplified text is valid in the original only when both have the
            // same length.
            if (aligned) word = std::u16string(originalText.substr(at, word.size()));
            cursor = at + word.size();
        }
        // Both vectors get an entry even for a word that was not found, so they stay parallel to
        // the clause's words.
        clause.originalWords.push_back(std::move(word));
        clause.spaceBefore.push_back(space);
    }
}

}  // namespace study
