// The learner's own lists (knownWords, toLearnWords) as the pages change them,
// and their saving to the documents folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "lexicon/character_maps.h"
#include "lexicon/learner_lists.h"

namespace study {

struct LearnerState {
    lexicon::LearnerLists lists;
    // False when a map file was missing: the lists were never read, and saving
    // them would overwrite the learner's files with empty ones.
    bool loaded = false;
    // Hears of every change made through ApplyListChange, so that the lists can be saved soon after.
    std::function<void()> changed;
};

// One change of a learner set.
struct ListChange {
    lexicon::LearnerList list;
    bool added;
};

void ApplyListChange(LearnerState& learner, const std::string& word, const ListChange& change);

struct LearnerSaveFailure {
    std::filesystem::path path;
    std::string reason;
};

// The to-learn list, then the known list, each merged with what another
// running instance wrote meanwhile; the first that could not be written, with
// the reason. Lists that were never read are left alone.
std::optional<LearnerSaveFailure> SaveLearnerState(LearnerState& learner, const lexicon::CharacterMaps& maps,
                                                   const std::filesystem::path& documentsFolder);

}  // namespace study
