// The one shared record of a run: the bound engine entry points and every
// piece of lexicon data the pages read. Filled once by the loader, then used
// from the user-interface thread only.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lexicon/character_maps.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/corpus/example_sentence.h"
#include "lexicon/hsk_list.h"
#include "lexicon/learner_lists.h"
#include "lexicon/phrasetree/phrase_dictionary_tree.h"

namespace study {

// sirvan's "tc": analyses the permuted sentence in place in an 800-byte buffer.
using SegmentEntry = void (*)(char* text);
// qelto's "tr": returns the result in a buffer of its own, never released.
using TranslateEntry = char* (*)(const char* text);

inline constexpr std::size_t kWordCounters = 7;  // total words, then HSK levels 1 to 6

struct CLexicon {
    std::filesystem::path programFolder;
    SegmentEntry segmentEntry = nullptr;      // null: no segmenter, the dictionary alone cuts words
    TranslateEntry translateEntry = nullptr;  // null: translation is switched off
    std::unique_ptr<lexicon::PhraseDictionaryTree> dictionary;
    lexicon::CharacterMaps maps;  // gbkToUnicodeMap, unicodeToGbkMap, traditionalToSimplifiedMap
    lexicon::ExampleCorpus exampleCorpus;  // vocabulary and indexes in memory, sentence and posting files open
    std::vector<lexicon::ExampleSentence> shownExamples;  // what the Examples page shows, in its order
    std::array<std::int32_t, kWordCounters> wordCounters{};
    lexicon::HskList hsk;  // hskLevelOf, hskSections, hskSectionLevel
    std::array<std::vector<std::string>, 7> reviewLists;
    lexicon::LearnerLists learner;  // knownWords, toLearnWords
    // False when a map file was missing: the lists were never read, and saving
    // them would overwrite the learner's files with empty ones.
    bool learnerListsLoaded = false;
    std::int32_t exampleEnglishFirst = 0;
};

}  // namespace study
