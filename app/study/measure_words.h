// Measure words, whose one-word translation after a numeral or pronoun is
// left out ("三个" reads "three", not "three a").
#pragma once

#include <string>
#include <string_view>

#include "lexicon/character_maps.h"

namespace study {

// Groups of measure words that go with the same nouns, separated by "/".
inline constexpr std::u16string_view kMeasureWords =
    u"个名位/只匹头条峰/个只颗根张片条/棵株/个粒根/朵片条颗粒/顿份/把张/台条块部盏/件顶枚/座栋/辆列架艘/"
    u"支枝张块方/项封则首篇道幅/件顿场通/面门发/座道轮朵阵场";

// The GBK word is one character of the list.
bool IsMeasureWord(const lexicon::CharacterMaps& maps, const std::string& word);

// Tags after which a one-word measure-word phrase gets no English.
bool CountsMeasureWord(const std::string& tag);

}  // namespace study
