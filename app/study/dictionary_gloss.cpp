/*
 * Both lookups go through the record's dictionary; the hyphenated form builds on the plain one and
 * then reworks its result.
 */
#include "app/study/dictionary_gloss.h"

#include "lexicon/dictionary.h"
#include "lexicon/tone_pinyin.h"

namespace study {

bool GlossOf(CLexicon& lexicon, const std::string& word, std::string& gloss, std::string& tag) {
    return lexicon.dictionary && lexicon::glossWord(*lexicon.dictionary, word, gloss, tag);
}

bool HyphenatedGlossOf(CLexicon& lexicon, const std::string& word, std::string& gloss, std::string& tag) {
    // GlossOf appends, so it fills an empty local here; the caller's gloss is overwritten only
    // after the word is found.
    std::string shortGloss;
    if (!GlossOf(lexicon, word, shortGloss, tag)) return false;
    std::string hyphenated = lexicon::hyphenatePinyin(shortGloss);
    gloss = hyphenated.empty() ? word : hyphenated;
    return true;
}

}  // namespace study
