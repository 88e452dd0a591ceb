/*
 * Reads the favourites file and rewrites it under a lock. Both ways of writing go through rewrite,
 * which reads the present content, lets a callback make the new entries from it and passes them to
 * replaceLocked. There unreadable lines and the old content are copied aside before the file is
 * replaced, and a step that fails ends the write with its status. SaveFavourites merges with what
 * the file holds by then, while WriteFavouritesFile puts its own list in place of it.
 */
#include "app/browser/core/favourites_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <system_error>

#include "lexicon/backup_copies.h"
#include "lexicon/durable_file.h"
#include "lexicon/reporter.h"
#include "lexicon/text_utils.h"
#include "lexicon/unreadable_lines.h"

namespace browser {

namespace {

namespace fs = std::filesystem;

std::vector<lexicon::UnreadableLine> unreadableLines(std::string_view text) {
    std::vector<lexicon::UnreadableLine> lines;
    std::size_t number = 0;
    for (std::string_view line : lexicon::splitLines(text))
        if (++number; !lexicon::unreadableReason(line).empty())
            lines.push_back({number, std::string(line), lexicon::unreadableReason(line)});
    return lines;
}

// Nothing for a missing file; a file that is there but cannot be read fails.
lexicon::FileStatus readIfThere(const fs::path& file, std::optional<std::string>& bytes) {
    std::error_code error;
    if (!fs::exists(file, error)) return lexicon::fileOk(file);
    // Cleared so that the failure below is not explained by an older error.
    errno = 0;
    bytes = lexicon::readFileBytes(file);
    return bytes ? lexicon::fileOk(file) : lexicon::fileFailedWithErrno(file, "cannot be read");
}

// With the folder locked and the file's present content read.
lexicon::FileStatus replaceLocked(const fs::path& file, const std::optional<std::string>& previous,
                                  const std::vector<FavouriteEntry>& entries) {
    const std::string bytes = FavouritesText(entries);
    // Equal content needs neither a write nor a backup. A missing file is unequal to any text, so
    // even an empty list creates it.
    if (previous == bytes) return lexicon::fileOk(file);
    if (previous) {
        // Both copies are made before the replacement; if either fails, the file is not replaced.
        if (auto lines = unreadableLines(*previous); !lines.empty())
            if (auto aside = lexicon::setAsideLines(file, lines); !aside) return aside;
        if (auto backup = lexicon::keepBackup(file, *previous); !backup) return backup;
    }
    return lexicon::replaceFileDurably(file, bytes);
}

// The sequence is left out because it is only a place in a list: the same page can be number 2 in
// one and 3 in another.
bool sameFavourite(const FavouriteEntry& a, const FavouriteEntry& b) {
    return a.name == b.name && a.address == b.address;
}

// Entries of `from` not matched one for one by an entry of `without`, in the order of `from`.
std::vector<FavouriteEntry> unmatched(std::vector<FavouriteEntry> from, std::vector<FavouriteEntry> without) {
    std::vector<FavouriteEntry> left;
    for (FavouriteEntry& entry : from) {
        // A match is used up, so duplicates are counted: A, A, B without A leaves A, B.
        auto match = std::find_if(without.begin(), without.end(), [&](auto& other) { return sameFavourite(entry, other); });
        if (match == without.end()) left.push_back(std::move(entry));
        else without.erase(match);
    }
    return left;
}

std::vector<FavouriteEntry> inSequence(std::vector<FavouriteEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.sequence < b.sequence; });
    return entries;
}

std::vector<FavouriteEntry> merged(std::vector<FavouriteEntry> inFile, const std::vector<FavouriteEntry>& opened,
                                   const std::vector<FavouriteEntry>& entries) {
    // The inner call finds what the user removed, and the outer one takes that from the file's
    // present entries. With A, B opened, A, C wanted and A, B, D now in the file, B goes, D stays
    // and C is added: A, D, C, numbered 1 to 3. A renamed entry counts as removed and added, so it
    // moves to the end.
    std::vector<FavouriteEntry> result = unmatched(std::move(inFile), unmatched(opened, entries));
    for (FavouriteEntry& added : unmatched(inSequence(entries), opened)) result.push_back(std::move(added));
    for (std::size_t i = 0; i < result.size(); ++i) result[i].sequence = static_cast<std::int32_t>(i + 1);
    return result;
}

// Under a lock on the folder: reads the file and writes what toWrite makes of its present content.
lexicon::FileStatus rewrite(const fs::path& file,
                            const std::function<std::vector<FavouriteEntry>(const std::optional<std::string>&)>& toWrite,
                            std::vector<FavouriteEntry>& written) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Held until the return, so the content read below is still the present one when it is
    // replaced.
    lexicon::FolderLock lock(file.parent_path());
    std::optional<std::string> previous;
    if (auto read = readIfThere(file, previous); !read) return read;
    // Filled before the write is tried, so it means something to the caller only if the status is
    // good.
    written = toWrite(previous);
    return replaceLocked(file, previous, written);
}

}  // namespace

fs::path FavouritesPath(const fs::path& documentsFolder) { return documentsFolder / "Tavelin" / "WebFavourites.txt"; }

void EnsureFavouritesFile(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Opened for appending, an existing file keeps its content.
    std::ofstream(file, std::ios::binary | std::ios::app);
}

std::optional<std::vector<FavouriteEntry>> ReadFavouritesFile(const fs::path& file) {
    std::optional<std::string> bytes = lexicon::readFileBytes(file);
    // Lets a caller tell a file that could not be read from one that holds no entries.
    if (!bytes) return std::nullopt;
    if (auto lines = unreadableLines(*bytes); !lines.empty()) lexicon::report(lexicon::unreadableMessage(file, lines));
    return ParseFavourites(*bytes);
}

lexicon::FileStatus WriteFavouritesFile(const fs::path& file, const std::vector<FavouriteEntry>& entries) {
    std::vector<FavouriteEntry> written;
    // The callback ignores the present content; replaceLocked still backs it up.
    return rewrite(file, [&](const std::optional<std::string>&) { return entries; }, written);
}

lexicon::FileStatus SaveFavourites(const fs::path& file, const std::vector<FavouriteEntry>& opened,
                                   std::vector<FavouriteEntry>& entries) {
    std::vector<FavouriteEntry> written;
    lexicon::FileStatus status = rewrite(
        file,
        [&](const std::optional<std::string>& previous) {
            // Without a file there is nothing to merge with, and the entries go in with the
            // numbers they have.
            return previous ? merged(ParseFavourites(*previous), opened, entries) : entries;
        },
        written);
    // On failure the caller's list stays untouched. Sorting matters where no merge took place,
    // since the entries may then be in any order.
    if (status) entries = inSequence(std::move(written));
    return status;
}

}  // namespace browser
