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

int runImport(const Invocation& invocation) {
    const std::filesystem::path listsFolder = listsFolderOf(invocation);
    const std::filesystem::path cards = invocation.launchPath(invocation.operands.front());
    const std::optional<std::string> file = lexicon::readFileBytes(cards);
    if (!file) {
        std::cerr << invocation.command << ": cannot read " << cards.string() << '\n';
        return kBadUsage;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << invocation.command << ": the character maps in " << DataFolderName() << " cannot be read\n";
        return kBadData;
    }
    const std::vector<std::string> words = review::cardFileWords(*file, maps);
    if (words.empty()) {
        std::cerr << invocation.command << ": no words in " << cards.string() << '\n';
        return kNothingFound;
    }
    ListsFolder folder(listsFolder);
    lexicon::LearnerLists lists;
    const bool read = folder.usable() &&
                      lexicon::loadLearnerList(lists, maps, folder.documentsFolder(), lexicon::LearnerList::ToLearn) &&
                      lexicon::loadLearnerList(lists, maps, folder.documentsFolder(), lexicon::LearnerList::Known);
    if (!read) {
        std::cerr << invocation.command << ": the lists in " << listsFolder.string() << " cannot be read\n";
        return kBadUsage;
    }
    const review::ImportCount count = review::importToLearn(lists, words);
    if (count.added > 0 &&
        !lexicon::saveLearnerList(lists, maps, folder.documentsFolder(), lexicon::LearnerList::ToLearn)) {
        std::cerr << invocation.command << ": cannot write the to-learn list in " << listsFolder.string() << '\n';
        return kBadUsage;
    }
    std::cout << count.added << " words added to the to-learn list, " << count.alreadyToLearn
              << " already there, " << count.alreadyKnown << " known and left out\n";
    return kSuccess;
}

}  // namespace cli
