// Numbered congresses and terms as news abbreviates them. The party's
// national congress is number + 大: "十九 大" -> "the 19th National
// Congress", "党 的 十九 大" and "中共 十九 大" -> "the 19th CPC National
// Congress", with its spirit and its report ("十九 大 精神" -> "the spirit of
// the 19th National Congress"), from the 12th. A body's term is number +
// 届: "十三 届", "第十三 届" and "第 52 届" -> "the 13th", "the 52nd", the
// body named after it left to the engine; without 第 only from ten and in
// characters ("三 届 冠军" is a three-time champion).
#pragma once

#include <optional>

#include "app/study/rule_phrase.h"

namespace study {

std::optional<RulePhrase> PartyCongressAt(CLexicon& lexicon, const CClause& clause, std::size_t w);
std::optional<RulePhrase> NumberedTermAt(CLexicon& lexicon, const CClause& clause, std::size_t w);

// "十九" -> 19, "三" -> 3; nothing for other words (numbers of up to two
// digits, written in characters).
std::optional<int> SmallChineseNumber(std::u16string_view numeral);

// 19 -> "19th", 22 -> "22nd".
std::string Ordinal(int number);

}  // namespace study
