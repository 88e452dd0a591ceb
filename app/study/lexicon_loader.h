// Fills the shared record the way the loading window's worker does: the two
// engine libraries, the dictionary store, the example corpus, the character
// maps, the HSK list and the learner's lists, in that order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/study/clexicon.h"

namespace study {

// Messages for the user (UTF-8), in the order met; empty when both engines
// were bound. The lexicon's own files report through lexicon::report.
using LoadMessages = std::vector<std::string>;

// Libraries are looked for in lexicon.programFolder; data files are opened
// relative to the working folder, as the engines open theirs. A missing
// library, entry point or translation model is reported and leaves that
// engine switched off; everything else is still loaded.
LoadMessages LoadLexicon(CLexicon& lexicon, const std::filesystem::path& documentsFolder);

// Binds "ld" and "tc", then calls ld with the guard value; false when the
// segmenter is left off.
bool BindSegmenter(CLexicon& lexicon, LoadMessages& messages);

// Binds "cb" and "tr" and checks the model files, and only then calls cb:
// qelto ends the process when it cannot read its models. False when
// translation is left off.
bool BindTranslator(CLexicon& lexicon, LoadMessages& messages);

// A new dictionary store, opened or built from sample/cedict.txt.
void LoadDictionaryStore(CLexicon& lexicon);

// The spelling model of foreign names from data/transliteration.txt; left
// empty (names in pinyin) when the file is missing, and then also with a
// message when it is damaged or the set-up made it.
void LoadTransliteration(CLexicon& lexicon, LoadMessages& messages);

// The first model file that qelto would fail on, relative to the working
// folder; empty when both the language model and a phrase table are there.
std::string MissingTranslationModel();

}  // namespace study
