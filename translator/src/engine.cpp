#include "engine.h"

#include <cstdio>
#include <memory>

#include "language_model.h"
#include "phrase_dictionary_tree.h"
#include "translation_search.h"

namespace qelto {

namespace {

struct Models {
    // Never opened until loadModels, so that it answers every lookup empty.
    std::unique_ptr<lexicon::PhraseDictionaryTree> table =
        std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::PhraseTable, kPhraseTableFolder);
    std::unique_ptr<LanguageModelSRI> lm = std::make_unique<LanguageModelSRI>();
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

}  // namespace

void loadModels() {
    auto table = std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::PhraseTable,
                                                                 kPhraseTableFolder);
    table->loadOrBuild(kPhraseTableText);
    auto lm = std::make_unique<LanguageModelSRI>();
    lm->loadModel(kLanguageModelPath);
    models().table = std::move(table);
    models().lm = std::move(lm);
}

std::string translate(std::string_view sentence, std::size_t maxLength) {
    return translateSentence(sentence, *models().table, *models().lm, maxLength);
}

std::string missingModelFiles() {
    std::string missing;
    const std::string text = std::string(kPhraseTableFolder) + "/" + kPhraseTableText;
    if (!canOpen(kPhraseTableIndex) && !canOpen(text)) missing += text + "\n";
    if (!canOpen(kLanguageModelPath)) missing += std::string(kLanguageModelPath) + "\n";
    return missing;
}

}  // namespace qelto
