// A name the news writes twice, in characters and then in its own spelling
// in brackets: "尼尔·布莱克 (Neil Black)". English writes it once, as the
// brackets spell it.
#pragma once

#include <optional>

#include "app/study/clause.h"
#include "app/study/rule_phrase.h"

namespace study {

// The name that starts at word w with its bracketed spelling, as that spelling.
std::optional<RulePhrase> BracketedNameAt(CLexicon& lexicon, const CClause& clause, std::size_t w);

}  // namespace study
