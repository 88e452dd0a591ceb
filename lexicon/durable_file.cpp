/*
 * Puts bytes on disk either by replacing a whole file or by adding to its end. Both writers go
 * through one helper that opens, writes, flushes and closes, and both then flush the parent
 * folder. A replacement is first written to a sibling temporary, which takes the file's name only
 * after that helper has succeeded. The folder lock is not taken by the writers, so callers hold it
 * around their own sequence of reading and writing.
 */
#include "lexicon/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace lexicon {

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at the
        // fifth.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, flushes and closes; the reason names the step that failed.
FileStatus writeAndSync(const std::filesystem::path& file, int flags, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return fileFailedWithErrno(file, "cannot be opened for writing");
    FileStatus status = fileOk(file);
    if (!writeAll(descriptor, bytes)) status = fileFailedWithErrno(file, "cannot be written");
    else if (::fsync(descriptor) != 0) status = fileFailedWithErrno(file, "cannot be flushed to disk");
    // The descriptor is closed on failure too, but an earlier reason is kept. That reason is built
    // before this call, which could change errno.
    if (::close(descriptor) != 0 && status.ok) status = fileFailedWithErrno(file, "cannot be closed");
    return status;
}

// A rename is only durable once the folder holding it is flushed.
void syncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare file name is empty and stands for the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

FileStatus replaceFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    FileStatus status = writeAndSync(temporary, O_TRUNC, bytes);
    // The rename comes after the flush, so the file's name never points to content still on its
    // way to disk. Both names are in one folder, hence on one file system, as rename needs.
    if (status.ok && std::rename(temporary.c_str(), file.c_str()) != 0)
        status = fileFailedWithErrno(file, "cannot be replaced");
    if (!status.ok) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        if (status.path == temporary) status.path = file;  // the learner knows the file, not its temporary
        return status;
    }
    syncFolder(file.parent_path());
    return status;
}

FileStatus appendFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    FileStatus status = writeAndSync(file, O_APPEND, bytes);
    if (status.ok) syncFolder(file.parent_path());
    return status;
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) return;
    // Blocks until another holder lets go; a signal only restarts the wait, any other error ends
    // it.
    while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also releases the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace lexicon
