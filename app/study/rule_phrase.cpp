#include "app/study/rule_phrase.h"

#include "app/study/name_titles.h"
#include "app/study/party_congress.h"

namespace study {

std::optional<RulePhrase> RulePhraseAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    if (std::optional<std::string> titled = TitledNameAt(lexicon, clause, w)) return RulePhrase{2, std::move(*titled)};
    return PartyCongressAt(lexicon, clause, w);
}

}  // namespace study
