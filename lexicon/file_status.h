// The outcome of reading or writing one of the lexicon's files: whether it
// worked and, when it did not, which file and why.
#pragma once

#include <filesystem>
#include <string>

namespace lexicon {

struct FileStatus {
    bool ok = true;
    std::filesystem::path path;
    std::string reason;  // empty when ok

    explicit operator bool() const { return ok; }
    // "path: reason", for a message to the user.
    std::string describe() const;
};

FileStatus fileOk(const std::filesystem::path& path);
FileStatus fileFailed(const std::filesystem::path& path, std::string reason);
// The reason is what + the system's text for errno.
FileStatus fileFailedWithErrno(const std::filesystem::path& path, const std::string& what);

}  // namespace lexicon
