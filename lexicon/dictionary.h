// Word lookups in the CC-CEDICT dictionary held in a phrase-tree store whose
// source phrase is the simplified word and whose target packs the entry.
#pragma once

#include <string>
#include <vector>

#include "lexicon/phrasetree/phrase_dictionary_tree.h"

namespace lexicon {

// Four GBK strings, as stored.
struct DictionaryEntry {
    std::string traditional;
    std::string simplified;
    std::string pinyin;       // " [ni3 hao3] ", the spaces included
    std::string definitions;  // "/hello/hi/"
};

inline constexpr const char* kDictionaryBuildInput = "cedict.txt";

// Opens data/ptnidx.dat and its siblings, building them from sample/cedict.txt
// when they are missing. A store that fails stays usable and finds nothing.
bool loadDictionary(PhraseDictionaryTree& store);

// The entries of a GBK word in the order of the build input; empty when unknown.
std::vector<DictionaryEntry> lookupWord(PhraseDictionaryTree& store, const std::string& word);

// Appends a one-line English rendering of the word's first definition to the
// gloss and sets the tag ("vx", "nx" or "by cedict"); false, leaving both
// unchanged, when the word is not in the dictionary.
bool glossWord(PhraseDictionaryTree& store, const std::string& word, std::string& gloss, std::string& tag);

}  // namespace lexicon
