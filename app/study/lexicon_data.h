// The lexicon data of a run: read once by the loader, then only read.
#pragma once

#include <filesystem>
#include <memory>

#include "lexicon/character_maps.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/hsk_list.h"
#include "lexicon/phrasetree/phrase_dictionary_tree.h"
#include "app/study/transliteration.h"

namespace study {

struct LexiconData {
    std::filesystem::path programFolder;
    std::unique_ptr<lexicon::PhraseDictionaryTree> dictionary;
    lexicon::CharacterMaps maps;  // gbkToUnicodeMap, unicodeToGbkMap, traditionalToSimplifiedMap
    lexicon::ExampleCorpus exampleCorpus;  // vocabulary and indexes in memory, sentence and posting files open
    lexicon::HskList hsk;  // hskLevelOf, hskSections, hskSectionLevel
    TransliterationModel transliteration;  // empty without data/transliteration.txt
};

}  // namespace study
