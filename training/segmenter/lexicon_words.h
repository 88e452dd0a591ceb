// Words of the learner's dictionary (CC-CEDICT as the lexicon set-up writes
// it, GBK lines "simplified||| [pinyin] @@ /defs/ @@ simplified @@
// traditional ||| 999") offered to the core dictionary. Unseen words would
// otherwise be cut into characters; only words the corpus never cuts into
// several words are taken, so that its own standard of what a word is wins.
// Characters the corpus never has alone are taken too: without an entry such
// a character is tagged "xx" at no cost and takes no role 0, which makes
// cutting a name or an unseen word into its characters the cheap analysis.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clauses.h"
#include "model_counts.h"

namespace segtrain {

struct LexiconWord {
    std::string form;  // GBK, one to six GB2312 Chinese characters
    std::int32_t tag;  // guessed from the reading and the definitions
};

// Nothing for a line that is no entry or whose word is not one to six
// GB2312 Chinese characters (the search never reaches longer words). A
// single character is tagged as a morpheme, Vg or Ng.
std::optional<LexiconWord> ParseLexiconLine(std::string_view line);

// Every usable entry of the file, each form once; throws std::runtime_error
// when the file cannot be read.
std::vector<LexiconWord> ReadLexicon(const std::filesystem::path& file);

// The lexicon words that no training clause cuts into several words, each
// under its tag with the given frequency; of a form offered twice the first.
DictionaryCounts LexiconEntries(const std::vector<LexiconWord>& words, const std::vector<Clause>& training,
                                std::int64_t frequency);

// Adds the entries of words the core dictionary does not hold yet.
void AddUnseenWords(DictionaryCounts& core, const DictionaryCounts& entries);

}  // namespace segtrain
