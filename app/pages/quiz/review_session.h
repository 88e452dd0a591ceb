// A quiz over the learner's to-learn words: the schedule kept beside the
// lists, the cards due now and the card on show. Free of widgets, so that a
// session can be driven and checked without a window.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/study/clexicon.h"
#include "lexicon/review/review_schedule.h"
#include "lexicon/review/review_store.h"

namespace quiz {

class ReviewSession {
public:
    ReviewSession(study::CLexicon& lexicon, const std::filesystem::path& listsFolder);

    // Reads the schedule, follows the lists as they are now and takes the
    // cards due at `now`. False when the schedule could not be saved.
    bool Start(const review::ReviewSettings& settings, review::Seconds now);

    // The card on show; nothing when none is due.
    std::optional<review::CardKey> Current() const;
    std::size_t DueCount() const { return queue_.size(); }

    // Grades the card on show and moves to the next one due; false when the
    // grade could not be saved (it stays in memory and goes with the next save).
    bool Grade(review::Grade grade, review::Seconds now);

    // Words graded known often enough that the learner has not been asked about yet this run.
    std::vector<std::string> WordsToOffer();
    // Moves the UTF-8 word from the to-learn list to the known list.
    void MoveToKnown(const std::string& word, review::Seconds now);

    const review::ReviewStore& store() const { return store_; }

private:
    void takeDueCards(review::Seconds now);

    study::CLexicon& lexicon_;
    review::ReviewStore store_;
    review::ReviewSettings settings_;
    review::WordRanks ranks_;
    std::vector<review::CardKey> queue_;
    std::set<std::string> offered_;
};

}  // namespace quiz
