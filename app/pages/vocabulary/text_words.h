// The study text's vocabulary as the vocabulary panel shows it.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "app/study/html/study_pages.h"
#include "app/study/clexicon.h"
#include "lexicon/review/text_vocabulary.h"

namespace vocabulary {

// Every word of the clauses, in text order.
std::vector<std::string> TextWords(const study::ClauseList& clauses);

review::TextVocabulary VocabularyOf(study::CLexicon& lexicon, const study::ClauseList& clauses);

// "120 words, 96 known (80.0 %)" and the coverage by HSK level, one line each.
QString CoverageText(const review::TextVocabulary& vocabulary);

}  // namespace vocabulary
