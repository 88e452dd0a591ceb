// "import FILE [--lists DIR]": the words of a card file (first field of each
// line; Anki's text export or Pleco's flashcard export, or our own export)
// merged into the to-learn list, traditional characters made simplified.
// Words already known are left out.
#include <iostream>

#include "lexicon/character_maps.h"
#include "lexicon/review/word_cards.h"
#include "lexicon/text_utils.h"
#include "lists_folder.h"
#include "subcommands.h"

namespace cli {

int runImport(const Arguments& arguments) {
    Arguments rest = arguments;
    bool malformed = false;
    const std::filesystem::path listsFolder = takeListsOption(rest, malformed).value_or(defaultListsFolder());
    if (malformed || rest.size() != 1) {
        std::cerr << "usage: tavelin-cli import FILE [--lists DIR]\n";
        return 2;
    }
    const std::optional<std::string> file = lexicon::readFileBytes(rest[0]);
    if (!file) {
        std::cerr << "tavelin-cli import: cannot read " << rest[0] << '\n';
        return 2;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << "tavelin-cli import: the character maps in data/ cannot be read\n";
        return 1;
    }
    const std::vector<std::string> words = review::cardFileWords(*file, maps);
    if (words.empty()) {
        std::cerr << "tavelin-cli import: no words in " << rest[0] << '\n';
        return 1;
    }
    ListsFolder folder(listsFolder);
    lexicon::LearnerLists lists;
    const bool read = folder.usable() &&
                      lexicon::loadLearnerList(lists, maps, folder.documentsFolder(), lexicon::LearnerList::ToLearn) &&
                      lexicon::loadLearnerList(lists, maps, folder.documentsFolder(), lexicon::LearnerList::Known);
    if (!read) {
        std::cerr << "tavelin-cli import: the lists in " << listsFolder.string() << " cannot be read\n";
        return 1;
    }
    const review::ImportCount count = review::importToLearn(lists, words);
    if (count.added > 0 &&
        !lexicon::saveLearnerList(lists, maps, folder.documentsFolder(), lexicon::LearnerList::ToLearn)) {
        std::cerr << "tavelin-cli import: cannot write the to-learn list in " << listsFolder.string() << '\n';
        return 1;
    }
    std::cout << count.added << " words added to the to-learn list, " << count.alreadyToLearn
              << " already there, " << count.alreadyKnown << " known and left out\n";
    return 0;
}

}  // namespace cli
