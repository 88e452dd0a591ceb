// Words of a clause that the study core renders by rule rather than sending
// them to the engine: the English word order differs in ways a phrase table
// learns poorly (a title after a name) or the corpora hardly show them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/study/clause.h"

namespace study {

struct RulePhrase {
    std::size_t words = 0;  // from the word it starts at
    std::string english;
};

// The rule phrase that starts at word w, if any.
std::optional<RulePhrase> RulePhraseAt(CLexicon& lexicon, const CClause& clause, std::size_t w);

}  // namespace study
