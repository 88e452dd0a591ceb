// A folder holding data/phrase-table.0-0 and data/EN.lm written by a test,
// with the phrase table built and both models opened from it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "language_model.h"
#include "phrase_dictionary_tree.h"
#include "test_folder.h"

namespace qelto::testing {

class ModelFolder {
public:
    ModelFolder(std::string_view phraseTable, std::string_view arpa) {
        folder_.write("data/phrase-table.0-0", phraseTable);
        table_ = std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::PhraseTable,
                                                                 (folder_.path() / "data").string());
        table_->loadOrBuild("phrase-table.0-0");
        lm_.loadModel(folder_.write("data/EN.lm", arpa));
    }

    lexicon::PhraseDictionaryTree& table() { return *table_; }
    const LanguageModelSRI& lm() const { return lm_; }
    const TestFolder& folder() const { return folder_; }

private:
    TestFolder folder_;
    std::unique_ptr<lexicon::PhraseDictionaryTree> table_;
    LanguageModelSRI lm_;
};

}  // namespace qelto::testing
