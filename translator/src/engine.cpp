#include "engine.h"

#include <cstdio>
#include <memory>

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

// The store reports some faults itself, not all: a built table with a file
// missing, or one that fails to open, is named here, with the way to rebuild.
void reportUnusableTable(bool opened) {
    const lexicon::StoreFiles files = lexicon::storeFiles(lexicon::StoreVariant::PhraseTable, kPhraseTableFolder);
    const char* rebuild = "delete data/srcidx.dat and run scripts/setup.sh to rebuild it";
    for (const std::string* file : files.all())
        if (!canOpen(*file)) {
            std::fprintf(stderr, "qelto: %s is missing: the phrase table cannot be used; %s\n", file->c_str(), rebuild);
            return;
        }
    if (!opened) std::fprintf(stderr, "qelto: the phrase table in data/ is damaged; %s\n", rebuild);
}

}  // namespace

void loadModels() {
    auto table = std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::PhraseTable,
                                                                 kPhraseTableFolder);
    reportUnusableTable(table->loadOrBuild(kPhraseTableText));
    auto lm = std::make_unique<LanguageModelSRI>();
    lm->loadModel(kLanguageModelPath);
    models().table = std::move(table);
    models().lm = std::move(lm);
    // The spellings are optional (a folder without them writes lower case),
    // but a damaged file is named rather than half used.
    models().caser = TrueCaser();
    std::string error;
    if (canOpen(kTrueCasePath) && !models().caser.load(kTrueCasePath, error))
        std::fprintf(stderr, "qelto: %s; the English stays in lower case (rebuild it with scripts/setup.sh)\n",
                     error.c_str());
}

std::string translate(std::string_view sentence, std::size_t maxLength) {
    std::string result = translateSentence(sentence, *models().table, *models().lm, maxLength);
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
