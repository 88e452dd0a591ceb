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

struct ExportOptions {
    lexicon::LearnerList list = lexicon::LearnerList::ToLearn;
    review::CardFormat format = review::CardFormat::Tsv;
    std::filesystem::path folder;
};

std::optional<ExportOptions> exportOptions(const Invocation& invocation) {
    ExportOptions options{invocation.has("known") ? lexicon::LearnerList::Known : lexicon::LearnerList::ToLearn,
                          review::CardFormat::Tsv, listsFolderOf(invocation)};
    const std::string format = invocation.value("format").value_or("tsv");
    if (format != "tsv" && format != "pleco") return std::nullopt;
    options.format = format == "tsv" ? review::CardFormat::Tsv : review::CardFormat::Pleco;
    return options;
}

}  // namespace

int runExport(const Invocation& invocation) {
    const std::optional<ExportOptions> options = exportOptions(invocation);
    if (!options) {
        std::cerr << invocation.command << ": the format is tsv or pleco\n";
        return kBadUsage;
    }
    // Reading would create the folder and a missing list; an export only reads.
    if (!std::filesystem::is_directory(options->folder)) {
        std::cerr << invocation.command << ": no folder " << options->folder.string() << '\n';
        return kBadUsage;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << invocation.command << ": the character maps in " << DataFolderName() << " cannot be read\n";
        return kBadData;
    }
    ListsFolder folder(options->folder);
    lexicon::LearnerLists lists;
    const bool listExists =
        folder.usable() && std::filesystem::exists(lexicon::learnerListPath(folder.documentsFolder(), options->list));
    if (!folder.usable() ||
        (listExists && !lexicon::loadLearnerList(lists, maps, folder.documentsFolder(), options->list))) {
        std::cerr << invocation.command << ": the lists in " << options->folder.string() << " cannot be read\n";
        return kBadUsage;
    }
    const std::set<std::string>& words = lexicon::wordsOf(lists, options->list);
    if (words.empty()) {
        std::cerr << invocation.command << ": the list is empty\n";
        return kNothingFound;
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
    return kSuccess;
}

}  // namespace cli
