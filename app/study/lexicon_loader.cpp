#include "app/study/lexicon_loader.h"

#include <fstream>
#include <sstream>

#include <tavelin/engine_binding.h>

#include "lexicon/dictionary.h"
#include "lexicon/load_character_maps.h"
#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/text_utils.h"
#include "platform/program_folders.h"
#include "sirvan/model_layout.h"

namespace study {

namespace {

std::string CouldNotFind(const std::string& what) { return "Couldn't find " + what; }

bool Readable(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

// A file the set-up made (its checksum file is there) that has gone.
bool Lost(const std::string& path) { return !Readable(path) && Readable(lexicon::checksumPath(path)); }

// The problems of the segmenter's model files that are there but damaged,
// and the files the set-up made that have gone: either would change every
// cut without a word. A folder made without a model runs without it.
std::vector<std::string> ModelProblemLines(const std::string& problems) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = problems.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = problems.substr(start, end - start);
        if (std::filesystem::exists(line.substr(0, line.find(':')))) lines.push_back(std::move(line));
    }
    std::vector<const char*> files(sirvan::kModelFiles.begin(), sirvan::kModelFiles.end());
    files.insert(files.end(), {sirvan::kCharTaggerFile, sirvan::kWordTaggerFile});
    for (const char* file : files)
        if (Lost(file)) lines.push_back(CouldNotFind(file));
    return lines;
}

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
    // The engine writes lower case without it, which only a folder made so should do.
    if (Lost("data/truecase.txt")) return "data/truecase.txt";
    return {};
}

bool BindSegmenter(CLexicon& lexicon, LoadMessages& messages) {
    return Bound(messages, [&] {
        const tavelin::SegmenterEntries segmenter =
            tavelin::openSegmenter(platform::EngineLibraryPath(lexicon.programFolder, tavelin::kSegmenterLibrary));
        tavelin::loadSegmenter(segmenter);
        // A missing or damaged model file would change every cut without a word.
        if (std::vector<std::string> problems = ModelProblemLines(tavelin::segmenterLoadProblems(segmenter));
            !problems.empty())
            throw tavelin::EngineError(std::move(problems));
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
        lexicon.engines.translatorProblems = translator.loadProblems;
    });
}

void LoadTransliteration(CLexicon& lexicon, LoadMessages& messages) {
    const std::string path = "data/transliteration.txt";
    lexicon.transliteration = {};
    if (Lost(path)) messages.push_back(CouldNotFind(path) + "; foreign names are spelt in pinyin");
    const std::optional<std::string> bytes = lexicon::readFileBytes(path);
    if (!bytes) return;
    std::optional<std::string> wrong = lexicon::checksumMismatch(path, *bytes);
    std::istringstream contents(*bytes);
    std::optional<TransliterationModel> model = wrong ? std::nullopt : TransliterationModel::read(contents);
    if (!model) {
        messages.push_back(path + ": " + wrong.value_or("a line is malformed") +
                           "; foreign names are spelt in pinyin (rebuild it with bash scripts/setup.sh)");
        return;
    }
    lexicon.transliteration = std::move(*model);
}

LoadMessages LoadLexicon(CLexicon& lexicon, const std::filesystem::path& documentsFolder) {
    LoadMessages messages;
    BindSegmenter(lexicon, messages);
    BindTranslator(lexicon, messages);
    LoadDictionaryStore(lexicon);
    LoadTransliteration(lexicon, messages);
    lexicon.exampleCorpus.open();  // a damaged or missing corpus is reported on the diagnostic stream
    lexicon.learner.loaded = lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, documentsFolder);
    return messages;
}

}  // namespace study
