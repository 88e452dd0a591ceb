#include "app/study/learner_state.h"

namespace study {

bool SaveLearnerState(const LearnerState& learner, const lexicon::CharacterMaps& maps,
                      const std::filesystem::path& documentsFolder) {
    if (!learner.loaded) return true;
    const bool toLearn = lexicon::saveLearnerList(learner.lists, maps, documentsFolder, lexicon::LearnerList::ToLearn);
    const bool known = lexicon::saveLearnerList(learner.lists, maps, documentsFolder, lexicon::LearnerList::Known);
    return toLearn && known;
}

}  // namespace study
