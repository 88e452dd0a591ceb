// Lines of a learner's file that cannot be read: they are never dropped but
// set aside in a file of their own, and the learner is told once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/file_status.h"

namespace lexicon {

struct UnreadableLine {
    std::size_t number = 0;  // from 1
    std::string bytes;       // as in the file, without its line feed
    std::string reason;
};

// Nothing when the line can be read: a NUL byte, invalid UTF-8.
std::string unreadableReason(std::string_view line);

// file + ".unreadable", where the lines go at the next save.
std::filesystem::path unreadablePath(const std::filesystem::path& file);

// One message for all the lines: how many, the first few with their reasons, where they will go.
std::string unreadableMessage(const std::filesystem::path& file, const std::vector<UnreadableLine>& lines);

// Adds the lines to the file of unreadable lines, each followed by a line feed.
FileStatus setAsideLines(const std::filesystem::path& file, const std::vector<UnreadableLine>& lines);

}  // namespace lexicon
