/*
 * Tests the file format from both ends: a graded schedule is saved and read back equal, and
 * hand-written lines show what is read, skipped and counted. Failed writes must return false and
 * leave an old file as it was.
 */
#include <gtest/gtest.h>

#include "lexicon/review/schedule_file.h"
#include "temp_folder.h"

namespace review {
namespace {

using lexicon::testing::readBytes;
using lexicon::testing::TempFolder;
using lexicon::testing::writeBytes;

constexpr Seconds kMorning = 20834 * kDay + 9 * 3600;

TEST(ScheduleFile, SavedScheduleReadsBackCardForCard) {
    TempFolder folder;
    ReviewSchedule schedule;
    schedule.follow({"学习", "你好"});
    schedule.grade({"学习", Direction::HanziToMeaning}, Grade::Good, kMorning);
    // Again after five days gives the card a lapse and a recomputed memory, so the reading back is
    // tested on more than a first grade.
    schedule.grade({"学习", Direction::HanziToMeaning}, Grade::Again, kMorning + 5 * kDay);
    schedule.grade({"你好", Direction::Listening}, Grade::Easy, kMorning + 7);
    const auto path = scheduleFilePath(folder.path());
    ASSERT_TRUE(saveScheduleFile(path, schedule));

    ScheduleRead read = readScheduleFile(path);
    EXPECT_EQ(read.unreadableLines, 0u);
    // Comparing the texts covers every column of all six cards at once.
    EXPECT_EQ(scheduleText(read.schedule), scheduleText(schedule));
    const Card& card = *read.schedule.card({"学习", Direction::HanziToMeaning});
    const Card& original = *schedule.card({"学习", Direction::HanziToMeaning});
    EXPECT_EQ(card.memory.stability, original.memory.stability);  // exactly, not rounded
    EXPECT_EQ(card.memory.difficulty, original.memory.difficulty);
    EXPECT_EQ(card.lapses, 1);
    EXPECT_EQ(card.due, original.due);
    // A word added later continues the order.
    read.schedule.follow({"学习", "你好", "中文"});
    // The file holds the added numbers 0 and 1, so inserting cards must move the counter past the
    // highest one read; otherwise 中文 would share a number with an older word.
    EXPECT_EQ(read.schedule.card({"中文", Direction::HanziToMeaning})->added, 2);
    // Nothing is left beside the file.
    std::size_t files = 0;
    // A temporary file left over from the save would raise this count to 2.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(ScheduleFile, DamagedLinesAreSkippedAndCounted) {
    TempFolder folder;
    const auto path = folder / "ReviewSchedule.txt";
    // The three refused lines have an unknown direction, "one" as a number, and four fields
    // instead of eleven. The comment and the blank line are not counted, and both the CRLF line
    // and the last one, which has no line end, are read.
    writeBytes(path,
               "# comment\n"
               "学习\tmeaning\t0\t100\t50\t50\t1\t0\t1\t3.5\t5.1\r\n"
               "学习\tsideways\t0\t100\t50\t50\t1\t0\t1\t3.5\t5.1\n"
               "你好\thanzi\t1\t100\t50\t50\t1\t0\tone\t3.5\t5.1\n"
               "你好\thanzi\t1\t100\n"
               "\n"
               "你好\tlistening\t1\t100\t50\t50\t1\t0\t1\t3.5\t5.1");
    ScheduleRead read = readScheduleFile(path);
    EXPECT_EQ(read.unreadableLines, 3u);
    ASSERT_EQ(read.schedule.cards().size(), 2u);
    EXPECT_EQ(read.schedule.card({"学习", Direction::HanziToMeaning})->memory.difficulty, 5.1);
    EXPECT_EQ(read.schedule.card({"你好", Direction::Listening})->due, 100);
}

TEST(ScheduleFile, MissingFileIsAnEmptyScheduleAndAnUnwritableFolderFails) {
    TempFolder folder;
    EXPECT_TRUE(readScheduleFile(folder / "none.txt").schedule.cards().empty());
    ReviewSchedule schedule;
    schedule.follow({"学习"});
    // The save does not create a missing parent folder.
    EXPECT_FALSE(saveScheduleFile(folder / "no-such-folder/ReviewSchedule.txt", schedule));
    // The old content shows whether a failed save has touched the file it was meant to replace.
    writeBytes(folder / "ReviewSchedule.txt", "old");
    std::filesystem::create_directory(folder / "ReviewSchedule.txt.tmp");
    EXPECT_FALSE(saveScheduleFile(folder / "ReviewSchedule.txt", schedule));  // the temporary name is taken
    EXPECT_EQ(readBytes(folder / "ReviewSchedule.txt"), "old");
}

}  // namespace
}  // namespace review
