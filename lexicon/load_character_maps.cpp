/*
 * Loads the character maps before the word lists, whose loaders convert text through them.
 */
#include "lexicon/load_character_maps.h"

namespace lexicon {

bool loadCharacterMaps(CharacterMaps& maps, HskList& hsk, LearnerLists& learner,
                       const std::filesystem::path& documentsFolder, const std::filesystem::path& dataFolder) {
    if (!loadCharacterMapFiles(maps, dataFolder)) return false;
    // The results of the three list loads do not affect the return value; these loaders report
    // their own failures.
    loadHskList(hsk, maps, dataFolder / "HskAll.txt");
    loadLearnerList(learner, maps, documentsFolder, LearnerList::ToLearn);
    loadLearnerList(learner, maps, documentsFolder, LearnerList::Known);
    return true;
}

}  // namespace lexicon
