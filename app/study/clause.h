// One clause of the study text, as the pages show it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/study/clexicon.h"

namespace study {

struct CClause {
    CLexicon* lexicon = nullptr;  // not owned
    std::int32_t index = 0;
    std::int32_t sentenceNumber = 0;  // from 1 for a clause that starts a sentence, else 0
    bool endsSentence = false;
    bool startsParagraph = false;
    std::vector<std::string> words;  // GBK
    std::vector<std::string> tags;   // one per word, may be empty
    std::string glossLine;           // " " + gloss, for every word
    // Per word, as the studied text wrote it: traditional characters kept,
    // and whether a space stood before it (between Latin words). Empty for a
    // clause made without its text.
    std::vector<std::u16string> originalWords;
    std::vector<bool> spaceBefore;
    bool translated = false;
    // Phrase k translates the words phraseStarts[k] to phraseEnds[k]; both are
    // -1 for a phrase that cannot be placed on the clause's words.
    std::vector<std::int32_t> phraseStarts;
    std::vector<std::int32_t> phraseEnds;
    std::vector<std::string> phraseTexts;
    // Per word: 10 * its phrase, + 1 when it is the phrase's first word, + 2
    // when it is the last; 0 for every word of an untranslated clause.
    std::vector<std::int32_t> alignment;
};

}  // namespace study
