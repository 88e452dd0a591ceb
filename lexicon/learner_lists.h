// The learner's own word lists, kept as ordered sets of GBK words and stored as
// UTF-8 files in <Documents>/Tavelin.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "lexicon/character_maps.h"

namespace lexicon {

enum class LearnerList { ToLearn = 1, Known = 2 };

struct LearnerLists {
    std::set<std::string> toLearnWords;
    std::set<std::string> knownWords;
};

std::set<std::string>& wordsOf(LearnerLists& lists, LearnerList which);
const std::set<std::string>& wordsOf(const LearnerLists& lists, LearnerList which);
std::filesystem::path learnerFolder(const std::filesystem::path& documentsFolder);
std::filesystem::path learnerListPath(const std::filesystem::path& documentsFolder, LearnerList which);

// Creates the folder and an empty file when missing, then adds every word of
// the file to the set. A file that cannot be read reports "File of learning
// state not found!" and adds nothing; a line that is not valid UTF-8 is skipped.
bool loadLearnerList(LearnerLists& lists, const CharacterMaps& maps, const std::filesystem::path& documentsFolder,
                     LearnerList which);

// Copies the file to the name + ".bak", writes the list to a temporary file in
// the same folder and renames it over the list, so an interrupted save leaves
// the previous list in place. Returns false (and leaves the list file as it
// was) when the new list could not be written completely.
bool saveLearnerList(const LearnerLists& lists, const CharacterMaps& maps,
                     const std::filesystem::path& documentsFolder, LearnerList which);

}  // namespace lexicon
