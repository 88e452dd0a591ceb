// "export [--known] [--lists DIR] [--format tsv|pleco]": the to-learn (or
// known) words as flashcards on standard output, one card a line, UTF-8, no
// header, ready for Anki's text import (tsv) or Pleco's flashcard import.
#include <iostream>

#include "lexicon/character_maps.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/dictionary.h"
#include "lexicon/hsk_list.h"
#include "lexicon/review/card_examples.h"
#include "lexicon/review/word_cards.h"
#include "lists_folder.h"
#include "subcommands.h"

namespace cli {

namespace {

constexpr const char* kUsage = "usage: tavelin-cli export [--known] [--lists DIR] [--format tsv|pleco]\n";

struct ExportOptions {
    lexicon::LearnerList list = lexicon::LearnerList::ToLearn;
    review::CardFormat format = review::CardFormat::Tsv;
    std::filesystem::path folder;
};

std::optional<ExportOptions> exportOptions(Arguments arguments) {
    ExportOptions options;
    bool malformed = false;
    options.folder = takeListsOption(arguments, malformed).value_or(defaultListsFolder());
    for (std::size_t i = 0; i < arguments.size() && !malformed; ++i) {
        if (arguments[i] == "--known") {
            options.list = lexicon::LearnerList::Known;
        } else if (arguments[i] == "--format" && i + 1 < arguments.size() &&
                   (arguments[i + 1] == "tsv" || arguments[i + 1] == "pleco")) {
            options.format = arguments[++i] == "tsv" ? review::CardFormat::Tsv : review::CardFormat::Pleco;
        } else {
            malformed = true;
        }
    }
    if (malformed) return std::nullopt;
    return options;
}

}  // namespace

int runExport(const Arguments& arguments) {
    const std::optional<ExportOptions> options = exportOptions(arguments);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // Reading would create the folder and a missing list; an export only reads.
    if (!std::filesystem::is_directory(options->folder)) {
        std::cerr << "tavelin-cli export: no folder " << options->folder.string() << '\n';
        return 2;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << "tavelin-cli export: the character maps in data/ cannot be read\n";
        return 1;
    }
    ListsFolder folder(options->folder);
    lexicon::LearnerLists lists;
    const bool listExists =
        folder.usable() && std::filesystem::exists(lexicon::learnerListPath(folder.documentsFolder(), options->list));
    if (!folder.usable() ||
        (listExists && !lexicon::loadLearnerList(lists, maps, folder.documentsFolder(), options->list))) {
        std::cerr << "tavelin-cli export: the lists in " << options->folder.string() << " cannot be read\n";
        return 1;
    }
    const std::set<std::string>& words = lexicon::wordsOf(lists, options->list);
    if (words.empty()) {
        std::cerr << "tavelin-cli export: the list is empty\n";
        return 1;
    }
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::Dictionary);
    lexicon::loadDictionary(store);  // a store that failed gives cards without pinyin and definitions
    lexicon::HskList hsk;
    lexicon::loadHskList(hsk, maps);
    lexicon::ExampleCorpus corpus;
    corpus.open();  // a corpus that failed gives cards without examples
    const auto lookup = [&store](const std::string& word) { return lexicon::lookupWord(store, word); };
    for (const review::WordCard& card :
         review::wordCards(words, maps, lookup, hsk, review::corpusExamples(corpus, maps)))
        std::cout << review::cardLine(card, options->format) << '\n';
    return 0;
}

}  // namespace cli
