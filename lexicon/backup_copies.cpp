/*
 * Keeps up to three earlier copies of a file. A save first shifts the numbered copies when the
 * second is missing or old enough, then writes the previous content as the newest.
 */
#include "lexicon/backup_copies.h"

#include <system_error>

#include "lexicon/durable_file.h"

namespace lexicon {

namespace {

namespace fs = std::filesystem;

bool olderGenerationsDue(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(backupPath(file, 2), error);
    // A missing ".bak2" sets error, so the first shift needs no waiting.
    return error || fs::file_time_type::clock::now() - written > kBackupGenerationAge;
}

}  // namespace

fs::path backupPath(const fs::path& file, int generation) {
    fs::path backup = file;
    backup += generation == 1 ? ".bak" : ".bak" + std::to_string(generation);
    return backup;
}

FileStatus keepBackup(const fs::path& file, std::string_view previousContent) {
    std::error_code ignored;
    if (fs::exists(backupPath(file, 1), ignored) && olderGenerationsDue(file)) {
        // This goes first, or the next rename would overwrite the copy meant for ".bak3".
        fs::rename(backupPath(file, 2), backupPath(file, 3), ignored);
        fs::rename(backupPath(file, 1), backupPath(file, 2), ignored);
    }
    return replaceFileDurably(backupPath(file, 1), previousContent);
}

}  // namespace lexicon
