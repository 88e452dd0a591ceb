// Where a fuzz target writes the files it reads back: one folder per process,
// in memory where the system offers it, removed at exit.
#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

const std::filesystem::path& scratchFolder();

// Replaces the file, making its folder when missing.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fuzz
