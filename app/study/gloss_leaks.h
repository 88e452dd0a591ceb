// Dictionary glosses that are cross-references ("see-贵州省[Gui4-zhou1-Sheng3]",
// "variant-of-谷歌[Gu3-ge1]") carry Chinese into the English; they are read as
// the word they point to.
#pragma once

#include <string>

#include "app/study/clexicon.h"

namespace study {

// A token that mixes English with Chinese characters and a pinyin bracket.
bool IsGlossLeak(const std::string& token);

// The English of the referenced word: its own gloss when that is plain
// English, else the bracket's pinyin as a name ("Guizhou Sheng").
std::string EnglishOfGlossLeak(CLexicon& lexicon, const std::string& token);

}  // namespace study
