// A child process grades cards in a loop, the store saving the schedule after
// every grade, and then tells the parent how many reviews the file holds; the
// parent kills it with SIGKILL at a random moment. Every kill must leave a
// whole schedule that lost at most the grade in progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "killed_work.h"
#include "lexicon/review/review_store.h"
#include "lexicon/review/schedule_file.h"
#include "temp_folder.h"

namespace review {
namespace {

constexpr int kRounds = 30;
constexpr int kWords = 400;  // a file of some size, so that kills land inside saves too

int reviewsIn(const ReviewSchedule& schedule) {
    int reviews = 0;
    for (const auto& [key, card] : schedule.cards()) reviews += card.reviews;
    return reviews;
}

std::vector<std::string> words() {
    std::vector<std::string> list;
    for (int i = 0; i < kWords; ++i) list.push_back("词" + std::to_string(i));
    return list;
}

[[noreturn]] void gradeForever(const std::filesystem::path& folder, int acknowledgements) {
    ReviewStore store(folder);
    const std::vector<std::string> list = words();
    if (!store.open(list)) _exit(2);
    for (std::int64_t step = reviewsIn(store.schedule());; ++step) {
        const CardKey key{list[step % kWords], kDirections[step % 3]};
        if (!store.grade(key, step % 4 == 0 ? Grade::Again : Grade::Good, 1'800'000'000 + step * 60)) _exit(2);
        const std::int32_t reviews = reviewsIn(store.schedule());
        if (write(acknowledgements, &reviews, sizeof reviews) != sizeof reviews) _exit(3);
    }
}

// The last count the child acknowledged before it died, or `previous` when it acknowledged none.
int killAfter(const std::filesystem::path& folder, std::chrono::microseconds delay, int previous) {
    const crash_safety::KilledRun run =
        crash_safety::runKilledAfter([&folder](int output) { gradeForever(folder, output); }, delay);
    EXPECT_FALSE(run.finished);
    std::int32_t reviews = 0;
    const std::size_t whole = run.output.size() / sizeof reviews * sizeof reviews;  // a count cut by the kill is not one
    if (whole == 0) return previous;
    std::memcpy(&reviews, run.output.data() + whole - sizeof reviews, sizeof reviews);
    return reviews;
}

// How long a child takes to open the store and grade a few cards here: a
// sanitizer build or a loaded machine is many times slower than a plain one.
std::chrono::microseconds gradingTime() {
    lexicon::testing::TempFolder scratch;
    return crash_safety::timeOf([&] {
        ReviewStore store(scratch.path());
        store.open(words());
        for (int i = 0; i < 4; ++i) store.grade({words()[i], Direction::HanziToMeaning}, Grade::Good, 1'800'000'000);
    });
}

TEST(ReviewScheduleKill, AKilledGraderLosesAtMostTheGradeInProgress) {
    lexicon::testing::TempFolder folder;
    const auto file = scheduleFilePath(folder.path());
    // Kills land while the child opens the store, in its saves, and after some of them.
    const long latest = std::max<long>(4 * gradingTime().count(), 20'000);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int saved = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<long>(0, latest)(random));
        const int acknowledged = killAfter(folder.path(), delay, saved);
        const ScheduleRead read = readScheduleFile(file);
        ASSERT_EQ(read.unreadableLines, 0u);
        const int reviews = reviewsIn(read.schedule);
        ASSERT_GE(reviews, acknowledged) << "an acknowledged grade was lost";
        ASSERT_LE(reviews, acknowledged + 1);
        if (reviews > 0) {
            ASSERT_EQ(read.schedule.cards().size(), 3u * kWords);
        }
        saved = reviews;
    }
    EXPECT_GT(saved, kRounds) << "the child hardly ever finished a save";
}

}  // namespace
}  // namespace review
