/*
 * Tries bracketed names, titled names, party congresses and numbered terms in that order at one
 * word; the first match wins, and an empty result means none applied.
 */
#include "app/study/rule_phrase.h"

#include "app/study/bracketed_names.h"
#include "app/study/name_titles.h"
#include "app/study/numbered_bodies.h"

namespace study {

std::optional<RulePhrase> RulePhraseAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    if (std::optional<RulePhrase> bracketed = BracketedNameAt(lexicon, clause, w)) return bracketed;
    // Two words: the name and its title.
    if (std::optional<std::string> titled = TitledNameAt(lexicon, clause, w)) return RulePhrase{2, std::move(*titled)};
    if (std::optional<RulePhrase> congress = PartyCongressAt(lexicon, clause, w)) return congress;
    return NumberedTermAt(lexicon, clause, w);
}

}  // namespace study
