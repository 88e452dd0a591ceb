// The study run over a whole text: clauses with their words. The caller
// counts the words and writes the pages from the clause list.
#pragma once

#include <string_view>
#include <vector>

#include "app/study/clause.h"
#include "app/study/clexicon.h"

namespace study {

// The clauses of the text in order.
std::vector<CClause> AnalyseText(CLexicon& lexicon, std::u16string_view text);

}  // namespace study
