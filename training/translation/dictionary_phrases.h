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
// A word whose definitions give no rendering that short takes its first one of up to this many words.
inline constexpr std::size_t kMaxFallbackWords = 8;

// The renderings of one definitions field ("/to eat; to consume/to eat at
// (a cafeteria etc)/"): each "/" part without its notes in brackets, split
// at ";", a leading "to " of a verb dropped, a name's note after a comma
// ("Maryland, US state") dropped; cross-references, classifiers,
// surnames, abbreviations, outdated meanings and renderings of more than
// kMaxDefinitionWords words are left out.
std::vector<Tokens> definitionRenderings(std::string_view definitions);

// What one definitions field gives: its renderings (as above, or the first
// rendering of up to kMaxFallbackWords words, or the head of it before a
// comma, dash or colon, when there is none that short) and the simplified
// words its cross-references name ("variant of 吃[chi1]", "see 什麼|什么[shen2 me5]").
struct Definitions {
    std::vector<Tokens> renderings;
    std::vector<std::string> references;  // GBK, as in the field
};
Definitions readDefinitions(std::string_view definitions);

// The renderings of a definitions field that are written as names, in
// their own case: every word capitalised but for "of", "the", "and" and the
// like ("/Central Committee of the Communist Party of China, abbr. for .../"
// gives "Central Committee of the Communist Party of China"); at most
// kMaxNameWords words.
inline constexpr std::size_t kMaxNameWords = 8;
std::vector<std::string> nameRenderings(std::string_view definitions);

struct DictionaryLine {
    std::string word;    // GBK
    std::string pinyin;  // without tones or blanks
    Definitions definitions;
};

// One line of the dictionary's build input ("word||| [pinyin] @@ /defs/ @@
// simplified @@ traditional ||| 999", GBK); nothing when it is no entry.
std::optional<DictionaryLine> parseDictionaryLine(std::string_view line);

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

// All lines of the dictionary's build input, each word with the renderings
// of all its entries; a word without one takes those of the words its
// cross-references name, and failing that its pinyin without tones ("zizhiqu").
DictionaryEvidence readDictionaryTranslations(std::istream& in);

}  // namespace translation
