// The review schedule's own file beside the learner's lists, one card a line
// in UTF-8 text: word, direction, then the numbers of its schedule, separated
// by tabs. Lines starting with "#" are comments.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "lexicon/review/review_schedule.h"

namespace review {

inline constexpr const char* kScheduleFileName = "ReviewSchedule.txt";

std::filesystem::path scheduleFilePath(const std::filesystem::path& listsFolder);

std::string scheduleText(const ReviewSchedule& schedule);

struct ScheduleRead {
    ReviewSchedule schedule;
    std::size_t unreadableLines = 0;  // skipped
};

// A missing file is an empty schedule.
ScheduleRead readScheduleFile(const std::filesystem::path& path);

// Written atomically; false when the file could not be replaced.
bool saveScheduleFile(const std::filesystem::path& path, const ReviewSchedule& schedule);

}  // namespace review
