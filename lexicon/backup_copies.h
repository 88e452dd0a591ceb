// Earlier contents of a learner's file: file + ".bak" holds the content
// before the last save, ".bak2" and ".bak3" older ones. Saves come often, so
// the older copies move up only when ".bak2" is over an hour old; they then
// keep states from hours or sessions before.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "lexicon/file_status.h"

namespace lexicon {

inline constexpr std::chrono::hours kBackupGenerationAge{1};

std::filesystem::path backupPath(const std::filesystem::path& file, int generation);  // 1: ".bak"

// Makes the previous content the newest backup, moving the older ones up first when it is their time.
FileStatus keepBackup(const std::filesystem::path& file, std::string_view previousContent);

}  // namespace lexicon
