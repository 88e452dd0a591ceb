// The schedule as the review page keeps it: read from its file beside the
// learner's lists, made to follow the lists, and saved after every change,
// so that a crash loses at most the grade being saved.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "lexicon/review/review_schedule.h"

namespace review {

class ReviewStore {
public:
    explicit ReviewStore(const std::filesystem::path& listsFolder);

    // Reads the file and follows the words to review; saves when that changed
    // the schedule. False when such a save failed.
    bool open(const std::vector<std::string>& wordsToReview);

    // Grades and saves. False when there is no such card or the save failed;
    // the grade stays in memory then and goes with the next save.
    bool grade(const CardKey& key, Grade grade, Seconds now, double retention = kDefaultRetention);

    const ReviewSchedule& schedule() const { return schedule_; }
    const std::filesystem::path& file() const { return file_; }
    std::size_t unreadableLines() const { return unreadableLines_; }

private:
    std::filesystem::path file_;
    ReviewSchedule schedule_;
    std::size_t unreadableLines_ = 0;
};

}  // namespace review
