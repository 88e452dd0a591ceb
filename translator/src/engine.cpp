#include "engine.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "diagnostics.h"
#include "language_model.h"
#include "phrase_dictionary_tree.h"
#include "store_files.h"
#include "translation_search.h"
#include "true_caser.h"

namespace qelto {

namespace {

struct Models {
    // Never opened until loadModels, so that it answers every lookup empty.
    std::unique_ptr<lexicon::PhraseDictionaryTree> table =
        std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::PhraseTable, kPhraseTableFolder);
    std::unique_ptr<LanguageModelSRI> lm = std::make_unique<LanguageModelSRI>();
    TrueCaser caser;
    // What the last load found wrong; while there is any, nothing is translated.
    std::string problems;
};

Models& models() {
    static Models instance;
    return instance;
}

bool canOpen(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// The store names most faults itself; a built table with a file missing, or
// one that failed to open without a word, is named here.
void addUnusableTable(bool opened, std::string& problems) {
    if (!problems.empty()) return;
    const lexicon::StoreFiles files = lexicon::storeFiles(lexicon::StoreVariant::PhraseTable, kPhraseTableFolder);
    for (const std::string* file : files.all())
        if (!canOpen(*file)) {
            problems += *file + ": it is missing, the phrase table cannot be used\n";
            return;
        }
    if (!opened) problems += std::string(kPhraseTableIndex) + ": the phrase table in data/ is damaged\n";
}

// The build is silent and what the store says goes to the caller through
// loadProblems: each of its error lines is a problem.
bool openTable(lexicon::PhraseDictionaryTree& table, std::string& problems) {
    std::ostringstream said;
    lexicon::setDiagnostics(&said);
    const bool opened = table.loadOrBuild(kPhraseTableText);
    lexicon::setDiagnostics(nullptr);
    std::istringstream lines(said.str());
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t at = line.find("ERROR: "); at != std::string::npos) problems += line.substr(at + 7) + "\n";
    return opened;
}

}  // namespace

void loadModels() {
    std::string problems;
    auto table = std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::PhraseTable,
                                                                 kPhraseTableFolder);
    addUnusableTable(openTable(*table, problems), problems);
    auto lm = std::make_unique<LanguageModelSRI>();
    std::string lmProblem;
    if (!lm->loadModel(kLanguageModelPath, &lmProblem)) problems += lmProblem + "\n";
    models().table = std::move(table);
    models().lm = std::move(lm);
    // The spellings are optional (a folder without them writes lower case),
    // but a damaged file is refused like every other model file.
    models().caser = TrueCaser();
    std::string error;
    if (canOpen(kTrueCasePath) && !models().caser.load(kTrueCasePath, error)) problems += error + "\n";
    models().problems = problems;
}

std::string loadProblems() { return models().problems; }

void refuseModels(const std::string& problem) { models().problems += problem + "\n"; }

std::string translate(std::string_view sentence, std::size_t maxLength) {
    if (!models().problems.empty()) return {};
    const bool opened = models().table->isOpen();
    std::string result = translateSentence(sentence, *models().table, *models().lm, maxLength);
    // A table found damaged during the lookups has stopped answering.
    if (opened && !models().table->isOpen()) {
        refuseModels(std::string(kPhraseTableFolder) + ": the phrase table was found damaged while translating");
        return {};
    }
    models().caser.apply(result);
    return result;
}

std::string missingModelFiles() {
    std::string missing;
    const std::string text = std::string(kPhraseTableFolder) + "/" + kPhraseTableText;
    if (!canOpen(kPhraseTableIndex) && !canOpen(text)) missing += text + "\n";
    if (!canOpen(kLanguageModelPath)) missing += std::string(kLanguageModelPath) + "\n";
    return missing;
}

}  // namespace qelto
