// Writes that survive a crash or a power cut at any moment: the file holds
// either its old content or the new one, whole.
#pragma once

#include <filesystem>
#include <string_view>

#include "lexicon/file_status.h"

namespace lexicon {

// Writes the bytes to file + ".tmp", flushes it to disk, renames it over the
// file and flushes the folder. On failure the temporary is removed and the
// file is left as it was.
FileStatus replaceFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Adds the bytes at the end of the file (created when missing) and flushes it to disk.
FileStatus appendFileDurably(const std::filesystem::path& file, std::string_view bytes);

// An exclusive lock on a folder, held while the object lives, so that two
// running instances do not read, merge and write the same files at once.
// Without a lock (a file system that has none) the work goes on unlocked.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace lexicon
