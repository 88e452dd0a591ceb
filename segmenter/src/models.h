// The seven models of the segmenter and its character tagger, loaded together.
#pragma once

#include <filesystem>
#include <string>

#include "char_tagger.h"
#include "context_stat.h"
#include "dictionary.h"
#include "viterbi.h"
#include "word_tagger.h"

namespace sirvan {

struct SegmenterModels {
    // Reads the files of kModelFiles under `folder`, in their order, then
    // kCharTaggerFile and kWordTaggerFile; a missing file leaves its model
    // empty. Returns one line per file that is missing or damaged (a
    // tagger's only when damaged), naming it and what is wrong; empty when
    // all are whole.
    std::string Load(const std::filesystem::path& folder);

    CDictionary core;
    CDictionary bigram;
    CContextStat pos;
    CDictionary person;
    CContextStat personTable;
    CDictionary place;
    CContextStat placeTable;
    CCharTagger chars;
    CWordTagger words;

    // Derived from the tables once they are loaded.
    TransitionCosts posCosts;
    TransitionCosts personCosts;
    TransitionCosts placeCosts;
};

}  // namespace sirvan
