/*
 * Runs ReviewStore against real files in a TempFolder, where a second store on the same folder
 * stands for a restart of the program. The tests check that grades and list changes reach the file
 * and that a failed save keeps the grade in memory. A store is opened before it is graded, because
 * open creates the cards.
 */
#include <gtest/gtest.h>

#include "lexicon/review/review_store.h"
#include "lexicon/review/schedule_file.h"
#include "temp_folder.h"

namespace review {
namespace {

using lexicon::testing::TempFolder;

constexpr Seconds kMorning = 20834 * kDay + 9 * 3600;

TEST(ReviewStore, GradesHoldAcrossARestart) {
    TempFolder folder;
    std::map<CardKey, Seconds> due;
    {
        // The block ends this store before the next one reads, so whatever the second store knows
        // comes from the file.
        ReviewStore store(folder.path());
        ASSERT_TRUE(store.open({"学习", "你好", "中文"}));
        const struct {
            CardKey key;
            Grade grade;
        } grades[] = {{{"学习", Direction::HanziToMeaning}, Grade::Good},
                      {{"你好", Direction::HanziToMeaning}, Grade::Again},
                      {{"中文", Direction::Listening}, Grade::Easy}};
        for (const auto& g : grades) {
            ASSERT_TRUE(store.grade(g.key, g.grade, kMorning));
            due[g.key] = store.schedule().card(g.key)->due;
        }
        // The word has no card, so grade returns before any save is tried.
        EXPECT_FALSE(store.grade({"再见", Direction::HanziToMeaning}, Grade::Good, kMorning));
    }
    ReviewStore restarted(folder.path());
    ASSERT_TRUE(restarted.open({"学习", "你好", "中文"}));
    EXPECT_EQ(restarted.unreadableLines(), 0u);
    for (const auto& [key, when] : due) EXPECT_EQ(restarted.schedule().card(key)->due, when) << key.first;
    ReviewSettings settings;
    // The Good and Easy cards wait for longer than the 600 seconds that Again sets.
    EXPECT_EQ(restarted.schedule().dueReviews(settings, kMorning + 600).size(), 1u);  // 你好, graded Again
}

TEST(ReviewStore, OpeningFollowsTheListsIntoTheFile) {
    TempFolder folder;
    ReviewStore store(folder.path());
    ASSERT_TRUE(store.open({"学习"}));
    ASSERT_TRUE(std::filesystem::exists(store.file()));
    ASSERT_TRUE(store.grade({"学习", Direction::MeaningToHanzi}, Grade::Good, kMorning));
    ReviewStore next(folder.path());
    ASSERT_TRUE(next.open({"你好"}));  // 学习 went to the known list
    ReviewStore last(folder.path());
    // The list is the same as for next, so this open has nothing to change and shows what next had
    // written: one word in three directions.
    ASSERT_TRUE(last.open({"你好"}));
    EXPECT_EQ(last.schedule().cards().size(), 3u);
    EXPECT_EQ(last.schedule().card({"学习", Direction::MeaningToHanzi}), nullptr);
}

TEST(ReviewStore, AFailedSaveKeepsTheGradeForTheNextOne) {
    TempFolder folder;
    const auto lists = folder / "lists";
    std::filesystem::create_directory(lists);
    ReviewStore store(lists);
    ASSERT_TRUE(store.open({"学习"}));
    // The save writes to a file of this name first, so a folder in its place makes it fail.
    std::filesystem::create_directory(scheduleFilePath(lists).string() + ".tmp");  // blocks the save
    EXPECT_FALSE(store.grade({"学习", Direction::HanziToMeaning}, Grade::Good, kMorning));
    EXPECT_EQ(store.schedule().card({"学习", Direction::HanziToMeaning})->reviews, 1);
    std::filesystem::remove(scheduleFilePath(lists).string() + ".tmp");
    // Grading another card writes the whole schedule and so takes the earlier grade along. The
    // file is read directly, as the store's memory would prove nothing.
    ASSERT_TRUE(store.grade({"学习", Direction::Listening}, Grade::Good, kMorning));
    EXPECT_EQ(readScheduleFile(store.file()).schedule.card({"学习", Direction::HanziToMeaning})->reviews, 1);
}

}  // namespace
}  // namespace review
