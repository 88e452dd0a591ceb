// The part of the program's lexicon that the study commands need: the
// engines, the dictionary, the character maps and the HSK list. The learner's
// own lists are left alone.
#pragma once

#include "app/study/clexicon.h"

namespace cli {

// Problems are printed on standard error; false when the character maps
// cannot be read, since nothing can be studied without them, or when the
// names' spelling model is damaged or lost.
bool loadStudyLexicon(study::CLexicon& lexicon, bool withTranslator, const char* command);

// status, unless the translator found a model damaged while it worked (it
// then answers nothing): kBadData after naming the file.
int afterTranslating(const study::CLexicon& lexicon, const char* command, int status);

}  // namespace cli
