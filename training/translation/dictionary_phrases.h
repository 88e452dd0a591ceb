// CC-CEDICT entries as phrase pairs: the simplified word and each short
// English rendering of its definitions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "english_text.h"

namespace translation {

struct DictionaryTranslations {
    std::string word;              // GBK
    std::vector<Tokens> targets;   // lower-cased tokens, in dictionary order
};

inline constexpr std::size_t kMaxDefinitionWords = 4;

// The renderings of one definitions field ("/to eat; to consume/to eat at
// (a cafeteria etc)/"): each "/" part split at ";", notes in brackets
// dropped, a leading "to " of a verb dropped; cross-references, classifiers,
// surnames, abbreviations and renderings of more than kMaxDefinitionWords
// words are left out.
std::vector<Tokens> definitionRenderings(std::string_view definitions);

// One line of the dictionary's build input ("word||| [pinyin] @@ /defs/ @@
// simplified @@ traditional ||| 999"); nothing when it gives no rendering.
std::optional<DictionaryTranslations> parseDictionaryLine(std::string_view line);

// All lines of the build input, the renderings of one word's entries merged
// without repeats.
std::vector<DictionaryTranslations> readDictionaryTranslations(std::istream& in);

}  // namespace translation
