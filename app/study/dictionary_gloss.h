// Dictionary lookups of the analysis; a record without a dictionary finds nothing.
#pragma once

#include <string>

#include "app/study/clexicon.h"

namespace study {

// The short gloss of the word appended to gloss, with its tag; false when
// the word is unknown (gloss and tag unchanged).
bool GlossOf(CLexicon& lexicon, const std::string& word, std::string& gloss, std::string& tag);

// The short gloss with its words joined by "-" replaces gloss (the word
// itself when its entry gives no English, so that a gloss line keeps one
// token per word); false when the word is unknown (gloss and tag unchanged).
bool HyphenatedGlossOf(CLexicon& lexicon, const std::string& word, std::string& gloss, std::string& tag);

}  // namespace study
