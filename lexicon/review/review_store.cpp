/*
 * Keeps the schedule in memory and its file in step: open reads and reconciles, and a grade that
 * finds its card is followed by a save of the whole schedule.
 */
#include "lexicon/review/review_store.h"

#include "lexicon/review/schedule_file.h"

namespace review {

ReviewStore::ReviewStore(const std::filesystem::path& listsFolder) : file_(scheduleFilePath(listsFolder)) {}

bool ReviewStore::open(const std::vector<std::string>& wordsToReview) {
    ScheduleRead read = readScheduleFile(file_);
    schedule_ = std::move(read.schedule);
    unreadableLines_ = read.unreadableLines;
    // An unchanged schedule returns true without writing the file.
    return !schedule_.follow(wordsToReview) || saveScheduleFile(file_, schedule_);
}

bool ReviewStore::grade(const CardKey& key, Grade grade, Seconds now, double retention) {
    return schedule_.grade(key, grade, now, retention) && saveScheduleFile(file_, schedule_);
}

}  // namespace review
