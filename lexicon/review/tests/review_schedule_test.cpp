/*
 * Exercises ReviewSchedule in memory, without a clock or a file: a test follows a word list,
 * grades cards at times it passes in, then asks what is due, new or known. The times are seconds
 * counted from kMorning, with the default UTC offset of 0. onlyDirection narrows the settings so
 * that one word stands for one card.
 */
#include <gtest/gtest.h>

#include "lexicon/review/review_schedule.h"

namespace review {
namespace {

// Nine hours into a day, so the offsets of up to an hour used below stay on the same day and
// adding kDay reaches the next.
constexpr Seconds kMorning = 20834 * kDay + 9 * 3600;  // 09:00 UTC

ReviewSettings onlyDirection(Direction direction, int newPerDay = 20) {
    ReviewSettings settings;
    settings.directions = {direction};
    settings.newCardsPerDay = newPerDay;
    return settings;
}

// Keeps order and duplicates, so a word listed in two directions would show up twice.
std::vector<std::string> wordsOf(const std::vector<CardKey>& keys) {
    std::vector<std::string> words;
    for (const CardKey& key : keys) words.push_back(key.first);
    return words;
}

TEST(ReviewSchedule, FollowsTheToLearnListKeepingTheOrderWordsWereAdded) {
    ReviewSchedule schedule;
    EXPECT_TRUE(schedule.follow({"学习", "你好"}));
    EXPECT_EQ(schedule.cards().size(), 6u);  // three directions each
    ASSERT_TRUE(schedule.grade({"学习", Direction::HanziToMeaning}, Grade::Good, kMorning));
    // The same list again changes nothing, and the false result is what lets a caller skip a save.
    EXPECT_FALSE(schedule.follow({"学习", "你好"}));
    EXPECT_TRUE(schedule.follow({"中文", "学习"}));  // 你好 learnt or dropped, 中文 new
    EXPECT_EQ(schedule.cards().size(), 6u);
    EXPECT_EQ(schedule.card({"你好", Direction::Listening}), nullptr);
    EXPECT_EQ(schedule.card({"学习", Direction::HanziToMeaning})->reviews, 1);  // history kept
    // 学习 took number 0 and 你好 took 1, so 中文 gets 2 although it stands first in the new list; the
    // number of a dropped word is not given out again.
    EXPECT_EQ(schedule.card({"中文", Direction::MeaningToHanzi})->added, 2);
    // 学习 was started this morning in another direction, but these settings leave that direction
    // out, so it does not hold this card back.
    EXPECT_EQ(wordsOf(schedule.newCardsToday(onlyDirection(Direction::MeaningToHanzi), kMorning)),
              (std::vector<std::string>{"学习", "中文"}));
    EXPECT_FALSE(schedule.grade({"你好", Direction::HanziToMeaning}, Grade::Good, kMorning));
}

TEST(ReviewSchedule, IntervalsGrowWithGoodGradesAndAgainComesBackWithinTheSession) {
    ReviewSchedule schedule;
    schedule.follow({"学习"});
    const CardKey key{"学习", Direction::HanziToMeaning};
    const ReviewSettings settings = onlyDirection(Direction::HanziToMeaning);
    Seconds now = kMorning;
    Seconds lastInterval = 0;
    // Each round grades at the second the card falls due, so the elapsed time is the whole last
    // interval and the next one has to be longer.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(schedule.grade(key, Grade::Good, now));
        const Card& card = *schedule.card(key);
        const Seconds interval = card.due - now;
        EXPECT_GT(interval, lastInterval) << "review " << i;
        EXPECT_EQ(interval % kDay, 0);
        // The due time itself counts as due: one second earlier the list is still empty.
        EXPECT_TRUE(schedule.dueReviews(settings, now + interval - 1).empty());
        EXPECT_EQ(schedule.dueReviews(settings, now + interval).size(), 1u);
        lastInterval = interval;
        now = card.due;
    }
    // Again ignores the long interval reached so far and sets 600 seconds. It counts as the fifth
    // review and the first lapse, and clears the streak of four.
    ASSERT_TRUE(schedule.grade(key, Grade::Again, now));
    EXPECT_EQ(schedule.card(key)->due, now + 600);
    EXPECT_EQ(schedule.card(key)->lapses, 1);
    EXPECT_EQ(schedule.card(key)->goodStreak, 0);
    EXPECT_EQ(schedule.card(key)->reviews, 5);
}

TEST(ReviewSchedule, GradesOrderTheFirstIntervals) {
    Seconds previous = 0;
    // A fresh schedule for every grade makes each one a first review. previous starts at 0, so
    // even Again must fall due later than the moment of grading.
    for (Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        ReviewSchedule schedule;
        schedule.follow({"学习"});
        schedule.grade({"学习", Direction::HanziToMeaning}, grade, kMorning);
        const Seconds interval = schedule.card({"学习", Direction::HanziToMeaning})->due - kMorning;
        EXPECT_GT(interval, previous) << static_cast<int>(grade);
        previous = interval;
    }
}

TEST(ReviewSchedule, NewCardsPerDayCountTheCardsStartedThatDay) {
    ReviewSchedule schedule;
    schedule.follow({"一", "二", "三", "四", "五"});
    const ReviewSettings settings = onlyDirection(Direction::HanziToMeaning, 3);
    // Nothing has been seen yet, so the count is made up of new cards alone: five words, cut to
    // the limit of 3.
    EXPECT_EQ(schedule.dueCount(settings, kMorning), 3u);
    schedule.grade({"一", Direction::HanziToMeaning}, Grade::Good, kMorning);
    schedule.grade({"二", Direction::HanziToMeaning}, Grade::Again, kMorning);
    // Both grades used up a start, Again as much as Good, so 3 - 2 leaves one. 二 is no longer new
    // and does not appear here.
    EXPECT_EQ(wordsOf(schedule.newCardsToday(settings, kMorning + 60)), (std::vector<std::string>{"三"}));
    // 二 is back after ten minutes, ahead of the new card.
    EXPECT_EQ(wordsOf(schedule.session(settings, kMorning + 600)), (std::vector<std::string>{"二", "三"}));
    schedule.grade({"三", Direction::HanziToMeaning}, Grade::Good, kMorning + 700);
    EXPECT_TRUE(schedule.newCardsToday(settings, kMorning + 800).empty());
    // The third start emptied the day's allowance. A day later none of the starts count, and the
    // limit of 3 has room for both words left.
    EXPECT_EQ(wordsOf(schedule.newCardsToday(settings, kMorning + kDay)), (std::vector<std::string>{"四", "五"}));
}

TEST(ReviewSchedule, NewCardsComeInTheChosenOrder) {
    ReviewSchedule schedule;
    schedule.follow({"丙", "甲", "乙", "丁"});
    const WordRanks hsk{{"甲", 1}, {"乙", 2}, {"丙", 3}};  // 丁 is outside the list
    ReviewSettings settings = onlyDirection(Direction::HanziToMeaning);
    const struct {
        NewCardOrder order;
        std::vector<std::string> words;
    } cases[] = {{NewCardOrder::Added, {"丙", "甲", "乙", "丁"}},
                 {NewCardOrder::HskLevel, {"甲", "乙", "丙", "丁"}},
                 {NewCardOrder::Frequency, {"甲", "乙", "丙", "丁"}}};
    // Added ignores the ranks; the other two orders both sort by the map passed in, so one map
    // serves for both. 丁 has no rank and comes last in them.
    for (const auto& c : cases) {
        settings.order = c.order;
        EXPECT_EQ(wordsOf(schedule.newCardsToday(settings, kMorning, hsk)), c.words) << static_cast<int>(c.order);
    }
}

TEST(ReviewSchedule, AWordsNextDirectionWaitsForTheDayAfterItsFirst) {
    ReviewSchedule schedule;
    schedule.follow({"学习"});
    ReviewSettings settings;  // all three directions
    // The limit of 20 would allow all three cards, but a word shows only its first unstarted
    // direction.
    std::vector<CardKey> today = schedule.newCardsToday(settings, kMorning);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].second, Direction::HanziToMeaning);
    schedule.grade(today[0], Grade::Good, kMorning);
    // An hour later is still the day 学习 was started, which keeps its second direction back; a full
    // day later it is offered.
    EXPECT_TRUE(schedule.newCardsToday(settings, kMorning + 3600).empty());
    today = schedule.newCardsToday(settings, kMorning + kDay);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].second, Direction::MeaningToHanzi);
    // Without the first direction, the second starts at once; disabled directions are never listed.
    ReviewSchedule other;
    other.follow({"你好"});
    settings.directions = {Direction::MeaningToHanzi, Direction::Listening};
    today = other.newCardsToday(settings, kMorning);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].second, Direction::MeaningToHanzi);
}

TEST(ReviewSchedule, AWordIsOfferedAsKnownOnlyWhenEveryDirectionHoldsFirmly) {
    ReviewSchedule schedule;
    schedule.follow({"学习", "你好"});
    ReviewSettings settings;
    settings.directions = {Direction::HanziToMeaning, Direction::Listening};
    // Grades one card several times, each at its due time, or at kMorning while it is new. A later
    // call for the same card carries on from its due time, so the Hard grade below also comes on
    // time.
    const auto gradeOnTime = [&](const std::string& word, Direction direction, int times, Grade grade) {
        Seconds now = kMorning;
        for (int i = 0; i < times; ++i) {
            const Card* card = schedule.card({word, direction});
            if (!card->isNew()) now = card->due;
            schedule.grade({word, direction}, grade, now);
        }
    };
    // Four Good grades given on time pass both tests, the streak of 3 and a stability of 21 days,
    // yet Listening is still new and keeps the word back.
    gradeOnTime("学习", Direction::HanziToMeaning, 4, Grade::Good);
    EXPECT_TRUE(schedule.wordsGradedKnown(settings).empty());  // not yet heard
    gradeOnTime("学习", Direction::Listening, 4, Grade::Easy);
    gradeOnTime("你好", Direction::HanziToMeaning, 4, Grade::Good);
    gradeOnTime("你好", Direction::Listening, 3, Grade::Good);
    gradeOnTime("你好", Direction::Listening, 1, Grade::Hard);  // the streak is broken
    // 你好 passes in one direction and fails in the other, where the last grade was Hard, so only 学习
    // is offered.
    EXPECT_EQ(schedule.wordsGradedKnown(settings), (std::vector<std::string>{"学习"}));
    // Three quick "Good"s on one day are not enough: the memory is still weak.
    ReviewSchedule quick;
    quick.follow({"中文"});
    // One second apart, the three grades do reach the streak of 3, so it is the 21 days of
    // stability that must refuse the word.
    for (int i = 0; i < 3; ++i) quick.grade({"中文", Direction::HanziToMeaning}, Grade::Good, kMorning + i);
    EXPECT_TRUE(quick.wordsGradedKnown(onlyDirection(Direction::HanziToMeaning)).empty());
}

}  // namespace
}  // namespace review
