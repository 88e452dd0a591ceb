// The learner's own lists (knownWords, toLearnWords) as the pages change them,
// and their saving to the documents folder.
#pragma once

#include <filesystem>

#include "lexicon/character_maps.h"
#include "lexicon/learner_lists.h"

namespace study {

struct LearnerState {
    lexicon::LearnerLists lists;
    // False when a map file was missing: the lists were never read, and saving
    // them would overwrite the learner's files with empty ones.
    bool loaded = false;
};

// The to-learn list, then the known list; false when either could not be
// written. Lists that were never read are left alone.
bool SaveLearnerState(const LearnerState& learner, const lexicon::CharacterMaps& maps,
                      const std::filesystem::path& documentsFolder);

}  // namespace study
