// The words of a clause as the learner's text wrote them: traditional
// characters where the text had them, and the spaces between Latin words that
// the segmenter's word list loses.
#pragma once

#include <string_view>

#include "app/study/clause.h"

namespace study {

// Fills the clause's originalWords and spaceBefore from its simplified text
// and its original text (the same clause with the traditional characters
// kept, character for character). A word not found in the text keeps its
// simplified form.
void AlignOriginalWords(CClause& clause, std::u16string_view simplifiedText, std::u16string_view originalText);

}  // namespace study
