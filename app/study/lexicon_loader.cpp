#include "app/study/lexicon_loader.h"

#include <fstream>

#include <tavelin/engine_binding.h>

#include "lexicon/dictionary.h"
#include "lexicon/load_character_maps.h"
#include "platform/program_folders.h"

namespace study {

namespace {

std::string CouldNotFind(const std::string& what) { return "Couldn't find " + what; }

// The problems of model files that are there but damaged; a missing file
// leaves its model empty, as the segmenter is made to run without it.
std::vector<std::string> DamagedModelLines(const std::string& problems) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = problems.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = problems.substr(start, end - start);
        if (std::filesystem::exists(line.substr(0, line.find(':')))) lines.push_back(std::move(line));
    }
    return lines;
}

bool Readable(const char* path) { return std::ifstream(path, std::ios::binary).is_open(); }

// Runs one engine's binding; what kept it from binding becomes messages.
template <typename Bind>
bool Bound(LoadMessages& messages, Bind bind) {
    try {
        bind();
        return true;
    } catch (const tavelin::EngineError& error) {
        messages.insert(messages.end(), error.problems().begin(), error.problems().end());
        return false;
    }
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

bool BindSegmenter(CLexicon& lexicon, LoadMessages& messages) {
    return Bound(messages, [&] {
        const tavelin::SegmenterEntries segmenter =
            tavelin::openSegmenter(platform::EngineLibraryPath(lexicon.programFolder, tavelin::kSegmenterLibrary));
        tavelin::loadSegmenter(segmenter);
        // A damaged model file would change every cut without a word.
        if (std::vector<std::string> damaged = DamagedModelLines(tavelin::segmenterLoadProblems(segmenter));
            !damaged.empty())
            throw tavelin::EngineError(std::move(damaged));
        lexicon.engines.segmentEntry = segmenter.tc;
    });
}

bool BindTranslator(CLexicon& lexicon, LoadMessages& messages) {
    return Bound(messages, [&] {
        const tavelin::TranslatorEntries translator =
            tavelin::openTranslator(platform::EngineLibraryPath(lexicon.programFolder, tavelin::kTranslatorLibrary));
        if (std::string missing = MissingTranslationModel(); !missing.empty())
            throw tavelin::EngineError({CouldNotFind(missing)});
        tavelin::loadTranslator(translator);
        lexicon.engines.translateEntry = translator.tr;
    });
}

void LoadTransliteration(CLexicon& lexicon) {
    std::ifstream in("data/transliteration.txt", std::ios::binary);
    if (!in) return;
    // A damaged model only costs foreign names their spelling: pinyin stands in.
    lexicon.transliteration = TransliterationModel::read(in).value_or(TransliterationModel{});
}

LoadMessages LoadLexicon(CLexicon& lexicon, const std::filesystem::path& documentsFolder) {
    LoadMessages messages;
    BindSegmenter(lexicon, messages);
    BindTranslator(lexicon, messages);
    LoadDictionaryStore(lexicon);
    LoadTransliteration(lexicon);
    lexicon.exampleCorpus.open();  // a damaged or missing corpus is reported on the diagnostic stream
    lexicon.learner.loaded = lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, documentsFolder);
    return messages;
}

}  // namespace study
