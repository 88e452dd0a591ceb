// The party's numbered national congresses, which news abbreviates as
// number + 大: "十九 大" -> "the 19th National Congress", "党 的 十九 大" and
// "中共 十九 大" -> "the 19th CPC National Congress", with its spirit and its
// report ("十九 大 精神" -> "the spirit of the 19th National Congress").
#pragma once

#include <optional>

#include "app/study/rule_phrase.h"

namespace study {

std::optional<RulePhrase> PartyCongressAt(CLexicon& lexicon, const CClause& clause, std::size_t w);

// "十九" -> 19; nothing for other words (numbers of up to two digits, written in characters).
std::optional<int> ChineseTens(std::u16string_view numeral);

// 19 -> "19th", 22 -> "22nd".
std::string Ordinal(int number);

}  // namespace study
