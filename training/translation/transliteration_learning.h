// Learning how the dictionary's transliterated foreign names spell each
// character (拉姆斯菲尔德 Rumsfeld: la-mu-si-fei-er-de against r-um-s-f-el-d).
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "app/study/transliteration.h"

namespace translation {

struct NamePair {
    std::vector<std::string> characters;  // GBK
    std::vector<std::string> pinyin;      // one toneless syllable per character
    std::string spelling;                 // the English, lower case
};

// The foreign names among the lines of the dictionary's build input: a word
// of Chinese characters whose pinyin is capitalised, paired with the word of
// its first definition closest to its pinyin (the parts of a name with a
// name dot with the definition's words one by one). Chinese names, whose
// English is their pinyin, and renderings far from the sound are left out.
std::vector<NamePair> dictionaryNamePairs(std::istream& dictionary);

// The cost of spelling pinyin as letters: an edit distance in which letters
// of like sound cost less to swap; 0 for the same.
double soundDistance(const std::string& pinyin, const std::string& letters);

// Each character's share of the spelling, letters in order, every character
// at least one letter: the best split under the cost given.
// cost(character index, letters).
using SplitCost = std::function<double(std::size_t, const std::string&)>;
std::vector<std::string> splitSpelling(const NamePair& pair, const SplitCost& cost);

// Monotone hard EM over the splits (the first from the sound distance), then
// each character's renderings per place in the name, and letter bigrams.
struct TransliterationSettings {
    int iterations = 4;
    std::size_t renderingsPerCharacter = 8;
    double letterWeight = 0.5;
};
study::TransliterationModel learnTransliteration(const std::vector<NamePair>& pairs,
                                                 const TransliterationSettings& settings = {});

}  // namespace translation
