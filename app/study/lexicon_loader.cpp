#include "app/study/lexicon_loader.h"

#include <fstream>

#include <tavelin/interface.h>

#include "app/study/engine_library.h"
#include "lexicon/dictionary.h"
#include "lexicon/load_character_maps.h"

namespace study {

namespace {

using GuardEntry = void (*)(std::int32_t guard);

std::string CouldNotFind(const std::string& what) { return "Couldn't find " + what; }

std::string EntryIn(const std::string& entry, const char* library) { return entry + " in " + library; }

bool Readable(const char* path) { return std::ifstream(path, std::ios::binary).is_open(); }

// The initialising and the working entry of a library.
struct BoundPair {
    void* init = nullptr;
    void* work = nullptr;
};

// Opens the library and finds both entries; every one missing is reported.
bool BindPair(const char* library, const char* initName, const char* workName, const CLexicon& lexicon,
              LoadMessages& messages, BoundPair& bound) {
    EngineLibrary engine(lexicon.programFolder / library);
    if (!engine.valid()) {
        messages.push_back(CouldNotFind(library));
        return false;
    }
    bound.init = engine.symbol(initName);
    bound.work = engine.symbol(workName);
    if (!bound.init) messages.push_back(CouldNotFind(EntryIn(initName, library)));
    if (!bound.work) messages.push_back(CouldNotFind(EntryIn(workName, library)));
    return bound.init && bound.work;
}

}  // namespace

void LoadDictionaryStore(CLexicon& lexicon) {
    lexicon.dictionary = std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::Dictionary);
    lexicon::loadDictionary(*lexicon.dictionary);
}

std::string MissingTranslationModel() {
    if (!Readable("data/EN.lm")) return "data/EN.lm";
    if (!Readable("data/srcidx.dat") && !Readable("data/phrase-table.0-0")) return "data/phrase-table.0-0";
    return {};
}

void BindSegmenter(CLexicon& lexicon, LoadMessages& messages) {
    BoundPair bound;
    if (!BindPair(kSegmenterLibrary, "ld", "tc", lexicon, messages, bound)) return;
    reinterpret_cast<GuardEntry>(bound.init)(tavelin::kGuardValue);
    lexicon.engines.segmentEntry = reinterpret_cast<SegmentEntry>(bound.work);
}

void BindTranslator(CLexicon& lexicon, LoadMessages& messages) {
    BoundPair bound;
    if (!BindPair(kTranslatorLibrary, "cb", "tr", lexicon, messages, bound)) return;
    if (std::string missing = MissingTranslationModel(); !missing.empty()) {
        messages.push_back(CouldNotFind(missing));
        return;
    }
    reinterpret_cast<GuardEntry>(bound.init)(tavelin::kGuardValue);
    lexicon.engines.translateEntry = reinterpret_cast<TranslateEntry>(bound.work);
}

LoadMessages LoadLexicon(CLexicon& lexicon, const std::filesystem::path& documentsFolder) {
    LoadMessages messages;
    BindSegmenter(lexicon, messages);
    BindTranslator(lexicon, messages);
    LoadDictionaryStore(lexicon);
    lexicon.exampleCorpus.open();  // a damaged or missing corpus is reported on the diagnostic stream
    lexicon.learner.loaded = lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, documentsFolder);
    return messages;
}

}  // namespace study
