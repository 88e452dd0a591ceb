// The start-up loading of the conversion maps and the word lists that depend on them.
#pragma once

#include <filesystem>

#include "lexicon/character_maps.h"
#include "lexicon/hsk_list.h"
#include "lexicon/learner_lists.h"

namespace lexicon {

// Builds the maps, then loads data/HskAll.txt, the to-learn list and the known
// list. When a map file is missing nothing after it is loaded and the result is false.
bool loadCharacterMaps(CharacterMaps& maps, HskList& hsk, LearnerLists& learner,
                       const std::filesystem::path& documentsFolder, const std::filesystem::path& dataFolder = "data");

}  // namespace lexicon
