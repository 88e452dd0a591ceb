/*
 * Saves in a fixed order: write and sync the temporary file, rename it over the target, then sync
 * the folder. Syncing before the rename matters, as a crash could otherwise leave the new name on
 * incomplete content.
 */
#include "lexicon/review/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace review {

namespace {

// A single write may take only part of the bytes, so the loop drops what was taken and goes on. An
// interrupted call is repeated; a result of zero counts as failure, so the loop cannot spin.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // close stands first so that it runs even after a failed write.
    return ::close(descriptor) == 0 && written;
}

// The rename itself reaches the disk only with the folder.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A fixed name, so that the next save replaces what a killed one left.
    std::filesystem::path temporary = path;
    // Appends to the name itself, so "cards" becomes "cards.tmp" in the same folder and the rename
    // stays within one file system.
    temporary += ".tmp";
    std::error_code error;
    if (writeAndSync(temporary, bytes)) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            syncFolder(path.parent_path());
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace review
