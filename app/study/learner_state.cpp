#include "app/study/learner_state.h"

#include <cerrno>
#include <cstring>

namespace study {

namespace {

// The list writer answers only whether it wrote; the system's last error says why not.
std::optional<LearnerSaveFailure> SaveList(const LearnerState& learner, const lexicon::CharacterMaps& maps,
                                           const std::filesystem::path& documentsFolder, lexicon::LearnerList which) {
    errno = 0;
    if (lexicon::saveLearnerList(learner.lists, maps, documentsFolder, which)) return std::nullopt;
    const int error = errno;
    return LearnerSaveFailure{lexicon::learnerListPath(documentsFolder, which),
                              error != 0 ? std::strerror(error) : "the file could not be written"};
}

}  // namespace

void ApplyListChange(LearnerState& learner, const std::string& word, const ListChange& change) {
    std::set<std::string>& words = lexicon::wordsOf(learner.lists, change.list);
    const bool changed = change.added ? words.insert(word).second : words.erase(word) > 0;
    if (changed && learner.changed) learner.changed();
}

std::optional<LearnerSaveFailure> SaveLearnerState(const LearnerState& learner, const lexicon::CharacterMaps& maps,
                                                   const std::filesystem::path& documentsFolder) {
    if (!learner.loaded) return std::nullopt;
    std::optional<LearnerSaveFailure> toLearn = SaveList(learner, maps, documentsFolder, lexicon::LearnerList::ToLearn);
    std::optional<LearnerSaveFailure> known = SaveList(learner, maps, documentsFolder, lexicon::LearnerList::Known);
    return toLearn ? toLearn : known;
}

}  // namespace study
