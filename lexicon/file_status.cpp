/*
 * Builds the success and failure values that file operations return, and formats one as text.
 */
#include "lexicon/file_status.h"

#include <cerrno>
#include <cstring>

namespace lexicon {

std::string FileStatus::describe() const { return path.string() + ": " + (ok ? std::string("ok") : reason); }

FileStatus fileOk(const std::filesystem::path& path) { return {true, path, {}}; }

FileStatus fileFailed(const std::filesystem::path& path, std::string reason) { return {false, path, std::move(reason)}; }

FileStatus fileFailedWithErrno(const std::filesystem::path& path, const std::string& what) {
    // Copied first, because building the message allocates memory and could change errno.
    const int error = errno;
    return fileFailed(path, what + ": " + std::strerror(error));
}

}  // namespace lexicon
