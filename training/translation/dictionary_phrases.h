// CC-CEDICT entries as phrase pairs: the simplified word, in the forms the
// engine receives it, and each short English rendering of its definitions.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "english_text.h"

namespace translation {

struct DictionaryTranslations {
    std::string word;              // GBK
    std::vector<Tokens> targets;   // lower-cased tokens, in dictionary order
};

inline constexpr std::size_t kMaxDefinitionWords = 4;

// The renderings of one definitions field ("/to eat; to consume/to eat at
// (a cafeteria etc)/"): each "/" part without its notes in brackets, split
// at ";", a leading "to " of a verb dropped; cross-references, classifiers,
// surnames, abbreviations, outdated meanings and renderings of more than
// kMaxDefinitionWords words are left out.
std::vector<Tokens> definitionRenderings(std::string_view definitions);

// One line of the dictionary's build input ("word||| [pinyin] @@ /defs/ @@
// simplified @@ traditional ||| 999"); nothing when it gives no rendering.
std::optional<DictionaryTranslations> parseDictionaryLine(std::string_view line);

// Renderings gathered under source tokens, tokens and renderings in the order
// first met and without repeats. Its file holds one "token ||| rendering" a line.
class DictionaryEvidence {
public:
    void add(const std::string& token, const std::vector<Tokens>& renderings);
    const std::vector<DictionaryTranslations>& entries() const { return entries_; }

    bool write(std::ostream& out) const;
    static DictionaryEvidence read(std::istream& in);

private:
    std::vector<DictionaryTranslations> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

// All lines of the dictionary's build input, each word with the renderings of all its entries.
DictionaryEvidence readDictionaryTranslations(std::istream& in);

}  // namespace translation
