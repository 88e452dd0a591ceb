/*
 * Loads and saves the learner's two word lists, merging each save with what another instance may
 * have written meanwhile. Each list has a working set and an optional snapshot of its file.
 * Loading sets the snapshot; saving compares the working set with it to find this instance's own
 * additions and removals, and applies them to the file as read again under the folder lock. Both
 * sets take the merged result only once the file is known to hold it.
 */
#include "lexicon/learner_lists.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>

#include "lexicon/backup_copies.h"
#include "lexicon/durable_file.h"
#include "lexicon/learner_list_file.h"
#include "lexicon/reporter.h"
#include "lexicon/text_utils.h"

namespace lexicon {

namespace {

namespace fs = std::filesystem;
using WordSet = std::set<std::string>;

FileStatus ensureListFile(const fs::path& file) {
    std::error_code error;
    // The error is not tested here: without the folder the open below fails and supplies the
    // reason.
    fs::create_directories(file.parent_path(), error);
    if (fs::exists(file, error)) return fileOk(file);
    // Created without truncating, should another instance create it first.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return fileFailedWithErrno(file, "cannot be created");
    ::close(descriptor);
    return fileOk(file);
}

// Nothing for a missing file; a file that exists but cannot be read fails.
FileStatus readIfThere(const fs::path& file, std::optional<std::string>& bytes) {
    std::error_code error;
    // Success with no bytes is how callers tell a missing file from an unreadable one.
    if (!fs::exists(file, error)) return fileOk(file);
    errno = 0;
    bytes = readFileBytes(file);
    if (!bytes) return fileFailedWithErrno(file, "cannot be read");
    return fileOk(file);
}

WordSet difference(const WordSet& from, const WordSet& without) {
    WordSet result;
    // Needs both ranges sorted alike, which the sets guarantee.
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                        std::inserter(result, result.end()));
    return result;
}

// The file's words with this instance's changes since onDisk applied.
WordSet merged(const WordSet& inFile, const WordSet& onDisk, const WordSet& mine) {
    // With A and B in the snapshot, B and C in this instance and A, B and D in the file, A is
    // taken out as removed here, C is added, and D from elsewhere stays: B, C, D.
    WordSet result = difference(inFile, difference(onDisk, mine));
    WordSet added = difference(mine, onDisk);
    result.insert(added.begin(), added.end());
    return result;
}

}  // namespace

std::set<std::string>& wordsOf(LearnerLists& lists, LearnerList which) {
    return which == LearnerList::ToLearn ? lists.toLearnWords : lists.knownWords;
}

const std::set<std::string>& wordsOf(const LearnerLists& lists, LearnerList which) {
    return which == LearnerList::ToLearn ? lists.toLearnWords : lists.knownWords;
}

std::optional<std::set<std::string>>& onDiskOf(LearnerLists& lists, LearnerList which) {
    return which == LearnerList::ToLearn ? lists.toLearnOnDisk : lists.knownOnDisk;
}

fs::path learnerFolder(const fs::path& documentsFolder) { return documentsFolder / "Tavelin"; }

fs::path learnerListPath(const fs::path& documentsFolder, LearnerList which) {
    return learnerFolder(documentsFolder) / (which == LearnerList::ToLearn ? "ToLearn.txt" : "known.txt");
}

FileStatus loadLearnerList(LearnerLists& lists, const CharacterMaps& maps, const fs::path& documentsFolder,
                           LearnerList which) {
    const fs::path file = learnerListPath(documentsFolder, which);
    // Whatever happens, a later save only adds to what the file holds.
    onDiskOf(lists, which) = WordSet{};
    if (FileStatus created = ensureListFile(file); !created) {
        report("File of learning state not found! " + created.describe());
        return created;
    }
    std::optional<std::string> bytes;
    if (FileStatus read = readIfThere(file, bytes); !read || !bytes) {
        // The file can vanish between its creation above and this read.
        if (read) read = fileFailed(file, "is missing");
        report("File of learning state cannot be read: " + read.describe());
        return read;
    }
    LearnerListText text = parseLearnerList(*bytes, maps);
    if (!text.unreadable.empty()) report(unreadableMessage(file, text.unreadable));
    // Adds to the working set instead of replacing it, so words marked before the load count as
    // additions against the snapshot and reach the file at the next save.
    wordsOf(lists, which).insert(text.words.begin(), text.words.end());
    onDiskOf(lists, which) = std::move(text.words);
    return fileOk(file);
}

FileStatus saveLearnerList(LearnerLists& lists, const CharacterMaps& maps, const fs::path& documentsFolder,
                           LearnerList which) {
    const fs::path file = learnerListPath(documentsFolder, which);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return fileFailed(file.parent_path(), "cannot be created: " + error.message());
    // Taken after the folder exists, since the lock opens it, and held until the function returns,
    // so the read, merge and replacement below form one step for other instances that take it.
    FolderLock lock(file.parent_path());

    std::optional<std::string> previous;
    if (FileStatus read = readIfThere(file, previous); !read) return read;
    const LearnerListText inFile = parseLearnerList(previous.value_or(""), maps);
    const std::optional<WordSet>& onDisk = onDiskOf(lists, which);
    // Without a file or a snapshot there is nothing to merge with, and the working set is written
    // as it stands.
    WordSet words = previous && onDisk ? merged(inFile.words, *onDisk, wordsOf(lists, which)) : wordsOf(lists, which);
    const std::string bytes = learnerListBytes(words, maps);

    // A missing file never equals the bytes, so it is always written. An existing file of zero
    // bytes is rewritten even for an empty list, whose written form is the byte-order mark.
    if (previous != bytes) {
        // Unreadable lines are not part of the new bytes, so they are set aside first, and the
        // backup follows; if either step fails, the file has not been replaced yet.
        if (!inFile.unreadable.empty())
            if (FileStatus aside = setAsideLines(file, inFile.unreadable); !aside) return aside;
        if (previous)
            if (FileStatus backup = keepBackup(file, *previous); !backup) return backup;
        if (FileStatus replaced = replaceFileDurably(file, bytes); !replaced) return replaced;
    }
    // Reached only when no step failed. Updating the snapshot earlier would make unsaved changes
    // look saved, and the next save would miss them.
    wordsOf(lists, which) = words;
    onDiskOf(lists, which) = std::move(words);
    return fileOk(file);
}

}  // namespace lexicon
