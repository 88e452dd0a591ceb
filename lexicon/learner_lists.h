// The learner's own word lists, kept as ordered sets of GBK words and stored as
// UTF-8 files in <Documents>/Tavelin.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "lexicon/character_maps.h"
#include "lexicon/file_status.h"

namespace lexicon {

enum class LearnerList { ToLearn = 1, Known = 2 };

struct LearnerLists {
    std::set<std::string> toLearnWords;
    std::set<std::string> knownWords;
    // What each file held when this instance last read or wrote it: a save
    // applies only the changes made since then to what the file holds now,
    // so that another running instance's marks are kept. Nothing for a list
    // that was never loaded, whose save replaces the file.
    std::optional<std::set<std::string>> toLearnOnDisk;
    std::optional<std::set<std::string>> knownOnDisk;
};

std::set<std::string>& wordsOf(LearnerLists& lists, LearnerList which);
const std::set<std::string>& wordsOf(const LearnerLists& lists, LearnerList which);
std::optional<std::set<std::string>>& onDiskOf(LearnerLists& lists, LearnerList which);
std::filesystem::path learnerFolder(const std::filesystem::path& documentsFolder);
std::filesystem::path learnerListPath(const std::filesystem::path& documentsFolder, LearnerList which);

// Creates the folder and an empty file when missing, then adds every word of
// the file to the set. A file that cannot be created or read is reported with
// its path and the reason, and adds nothing. Lines that cannot be read (not
// UTF-8, a NUL byte, a character without a GBK code) are reported in one
// message and set aside by the next save; the load still succeeds.
FileStatus loadLearnerList(LearnerLists& lists, const CharacterMaps& maps,
                           const std::filesystem::path& documentsFolder, LearnerList which);

// Under a lock on the folder: reads the file again, applies this instance's
// additions and removals since its last load or save, moves unreadable lines
// to their own file, keeps the previous content as the ".bak" copy and
// replaces the file durably. The merged list becomes the instance's list. A
// file that already holds the list is left alone. A failed save leaves the
// file and the in-memory list as they were and no temporary file behind.
FileStatus saveLearnerList(LearnerLists& lists, const CharacterMaps& maps,
                           const std::filesystem::path& documentsFolder, LearnerList which);

}  // namespace lexicon
