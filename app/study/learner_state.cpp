/*
 * Changes the learner's word sets in memory and writes them out as two list files. An edit that
 * alters a set calls the record's callback, while saving is a separate step that the caller has to
 * start.
 */
#include "app/study/learner_state.h"

namespace study {

namespace {

std::optional<LearnerSaveFailure> SaveList(LearnerState& learner, const lexicon::CharacterMaps& maps,
                                           const std::filesystem::path& documentsFolder, lexicon::LearnerList which) {
    const lexicon::FileStatus saved = lexicon::saveLearnerList(learner.lists, maps, documentsFolder, which);
    if (saved) return std::nullopt;
    // The learner knows the list by its file; the folder may be what failed.
    const std::filesystem::path list = lexicon::learnerListPath(documentsFolder, which);
    // A failure on the list file itself needs only its reason. One on another path is described in
    // full, as the returned path would not show it.
    return LearnerSaveFailure{list, saved.path == list ? saved.reason : saved.describe()};
}

}  // namespace

void ApplyListChange(LearnerState& learner, const std::string& word, const ListChange& change) {
    std::set<std::string>& words = lexicon::wordsOf(learner.lists, change.list);
    // Adding a word already there or removing an absent one alters nothing, so the callback stays
    // silent.
    const bool changed = change.added ? words.insert(word).second : words.erase(word) > 0;
    if (changed && learner.changed) learner.changed();
}

std::optional<LearnerSaveFailure> SaveLearnerState(LearnerState& learner, const lexicon::CharacterMaps& maps,
                                                   const std::filesystem::path& documentsFolder) {
    if (!learner.loaded) return std::nullopt;
    // Both saves run before either result is looked at, so a failed to-learn list does not keep
    // the known list from being written.
    std::optional<LearnerSaveFailure> toLearn = SaveList(learner, maps, documentsFolder, lexicon::LearnerList::ToLearn);
    std::optional<LearnerSaveFailure> known = SaveList(learner, maps, documentsFolder, lexicon::LearnerList::Known);
    return toLearn ? toLearn : known;
}

}  // namespace study
