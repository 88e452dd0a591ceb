#include <gtest/gtest.h>

#include "app/browser/core/favourites_file.h"
#include "temp_folder.h"

namespace browser {
namespace {

using lexicon::testing::readBytes;
using lexicon::testing::writeBytes;

class FavouritesFileTest : public ::testing::Test {
protected:
    lexicon::testing::TempFolder documents;
    std::filesystem::path file = FavouritesPath(documents.path());
};

TEST_F(FavouritesFileTest, LivesInTheTavelinFolderOfTheDocuments) {
    EXPECT_EQ(file, documents / "Tavelin" / "WebFavourites.txt");
}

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

TEST_F(FavouritesFileTest, AFileThatCannotBeReadGivesNothing) {
    EXPECT_FALSE(ReadFavouritesFile(file));
    std::filesystem::create_directories(file);
    EXPECT_FALSE(ReadFavouritesFile(file));
}

TEST_F(FavouritesFileTest, WritingReplacesTheFileAndLeavesNoTemporary) {
    writeBytes(file, "old|||https://old/\n");
    ASSERT_TRUE(WriteFavouritesFile(file, {{u"new", u"https://new/", 1}}));
    EXPECT_EQ(readBytes(file), "new|||https://new/\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    ASSERT_TRUE(WriteFavouritesFile(file, {}));
    EXPECT_EQ(readBytes(file), "\xEF\xBB\xBF");
}

// A write that cannot finish leaves the previous file whole.
TEST_F(FavouritesFileTest, AFailedWriteKeepsThePreviousFile) {
    writeBytes(file, "old|||https://old/\n");
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::filesystem::create_directories(temporary);
    EXPECT_FALSE(WriteFavouritesFile(file, {{u"new", u"https://new/", 1}}));
    EXPECT_EQ(readBytes(file), "old|||https://old/\n");
}

}  // namespace
}  // namespace browser
