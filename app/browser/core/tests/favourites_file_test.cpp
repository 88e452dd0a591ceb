/*
 * Exercises the favourites file on a real disk, in a temporary documents folder made afresh for
 * each test. The tests compare raw bytes, because the exact file content, the backup and the
 * set-aside lines are what must survive. They go from creating and reading the file through
 * replacing it and a failed write to merging the saves of two instances.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/browser/core/favourites_file.h"
#include "reporter_capture.h"
#include "temp_folder.h"

namespace browser {
namespace {

using lexicon::testing::readBytes;
using lexicon::testing::ReporterCapture;
using lexicon::testing::writeBytes;

class FavouritesFileTest : public ::testing::Test {
protected:
    // Must be declared before file, whose initializer takes its path; members are initialized in
    // order of declaration.
    lexicon::testing::TempFolder documents;
    std::filesystem::path file = FavouritesPath(documents.path());
};

TEST_F(FavouritesFileTest, LivesInTheTavelinFolderOfTheDocuments) {
    EXPECT_EQ(file, documents / "Tavelin" / "WebFavourites.txt");
}

// The parent folder does not exist yet either. A file of zero bytes reads as an empty list, which
// differs from the failure of a missing file.
TEST_F(FavouritesFileTest, FirstOpeningCreatesFolderAndEmptyFile) {
    EnsureFavouritesFile(file);
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    auto entries = ReadFavouritesFile(file);
    ASSERT_TRUE(entries);
    EXPECT_TRUE(entries->empty());
}

TEST_F(FavouritesFileTest, AnExistingFileIsNotTruncated) {
    writeBytes(file, "a|||https://a/\n");
    EnsureFavouritesFile(file);
    EXPECT_EQ(readBytes(file), "a|||https://a/\n");
}

// Two ways to fail: first nothing is at the path, then a folder stands where the file should be.
TEST_F(FavouritesFileTest, AFileThatCannotBeReadGivesNothing) {
    EXPECT_FALSE(ReadFavouritesFile(file));
    std::filesystem::create_directories(file);
    EXPECT_FALSE(ReadFavouritesFile(file));
}

TEST_F(FavouritesFileTest, WritingReplacesTheFileAndLeavesNoTemporary) {
    writeBytes(file, "old|||https://old/\n");
    ASSERT_TRUE(WriteFavouritesFile(file, {{u"new", u"https://new/", 1}}));
    EXPECT_EQ(readBytes(file), "new|||https://new/\n");
    std::set<std::string> names;  // the file and the backup of the old one, no temporary
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"WebFavourites.txt", "WebFavourites.txt.bak"}));
    // An emptied list is written as the three bytes of the byte order mark, not as a file of zero
    // bytes.
    ASSERT_TRUE(WriteFavouritesFile(file, {}));
    EXPECT_EQ(readBytes(file), "\xEF\xBB\xBF");
}

// A write that cannot finish leaves the previous file whole.
TEST_F(FavouritesFileTest, AFailedWriteKeepsThePreviousFile) {
    writeBytes(file, "old|||https://old/\n");
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // A folder under the temporary name makes opening it for writing fail before the real file is
    // touched. The status still names the favourites file, not the temporary.
    std::filesystem::create_directories(temporary);
    const lexicon::FileStatus status = WriteFavouritesFile(file, {{u"new", u"https://new/", 1}});
    EXPECT_FALSE(status);
    EXPECT_EQ(status.path, file);
    EXPECT_EQ(status.reason, "cannot be opened for writing: Is a directory");
    EXPECT_EQ(readBytes(file), "old|||https://old/\n");
}

// Two dialogs of two running instances: each save applies its own additions and deletions to the file.
TEST_F(FavouritesFileTest, TwoInstancesKeepEachOthersChanges) {
    writeBytes(file, "a|||https://a/\nb|||https://b/\na|||https://a/\n");
    const std::vector<FavouriteEntry> opened = *ReadFavouritesFile(file);
    std::vector<FavouriteEntry> first = opened, second = opened;
    // Entries can be equal, so a deletion has to count: removing one "a" of two must leave the
    // other in the file.
    first.erase(first.begin());  // one of the two "a"
    first.push_back({u"c", u"https://c/", 4});
    second.push_back({u"d", u"https://d/", 4});
    ASSERT_TRUE(SaveFavourites(file, opened, first));
    // This list was opened before the first save and still holds both "a" entries. Only its
    // difference from opened, the added d, is applied, so the deletion and c from the first save
    // remain.
    ASSERT_TRUE(SaveFavourites(file, opened, second));
    const std::string both = "b|||https://b/\na|||https://a/\nc|||https://c/\nd|||https://d/\n";
    EXPECT_EQ(readBytes(file), both);
    // SaveFavourites also brings the caller's list up to date: second now holds b, a, c and d,
    // with d as number 4.
    EXPECT_EQ(FavouritesText(second), both);
    EXPECT_EQ(second.back().sequence, 4);
}

TEST_F(FavouritesFileTest, WritingKeepsABackupAndSetsAsideUnreadableLines) {
    const std::string old = "a|||https://a/\n\xFF|||https://b/\n";
    writeBytes(file, old);
    // Has to exist before the read, so that the message about the bad line is caught.
    ReporterCapture reporter;
    ASSERT_EQ(ReadFavouritesFile(file)->size(), 1u);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].find("1 line of " + file.string() + " cannot be read (line 2: not UTF-8)"),
              std::string::npos);
    // The write drops the unreadable line from the main file, so its bytes must turn up unchanged
    // in .unreadable, and the whole old file in .bak.
    ASSERT_TRUE(WriteFavouritesFile(file, {{u"a", u"https://a/", 1}}));
    EXPECT_EQ(readBytes(file), "a|||https://a/\n");
    EXPECT_EQ(readBytes(documents / "Tavelin/WebFavourites.txt.bak"), old);
    EXPECT_EQ(readBytes(documents / "Tavelin/WebFavourites.txt.unreadable"), "\xFF|||https://b/\n");
}

}  // namespace
}  // namespace browser
