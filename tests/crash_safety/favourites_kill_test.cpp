// A child process writing a large favourites file is killed with SIGKILL at a
// random moment, round after round: the file is always the list before the
// write or the new one, whole.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "app/browser/core/favourites.h"
#include "app/browser/core/favourites_file.h"
#include "killed_work.h"
#include "temp_folder.h"

namespace browser {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 100;
// The longer the list, the longer the write takes and the more kills land inside it.
constexpr int kEntries = 8000;

// Two lists of different length, so that a cut-off file matches neither.
std::vector<FavouriteEntry> bigList(const std::u16string& site, int entries) {
    std::vector<FavouriteEntry> list;
    for (int i = 0; i < entries; ++i) {
        // The number is plain ASCII, so each char can be widened to UTF-16 by itself.
        const std::string number = std::to_string(i);
        const std::u16string digits(number.begin(), number.end());
        list.push_back({u"\u65B0\u95FB " + digits, u"https://" + site + u".example/" + digits, i + 1});
    }
    return list;
}

// Gives the bytes of an undisturbed write, to compare with what a kill leaves.
std::string writtenBytes(const std::vector<FavouriteEntry>& list, const fs::path& file) {
    EXPECT_TRUE(WriteFavouritesFile(file, list));
    return lexicon::testing::readBytes(file);
}

TEST(FavouritesKill, EveryKilledWriteLeavesAWholeList) {
    lexicon::testing::TempFolder folder;
    const std::vector<FavouriteEntry> lists[] = {bigList(u"a", kEntries), bigList(u"bb", kEntries + kEntries / 3)};
    const std::string bytes[] = {writtenBytes(lists[0], folder / "reference-a.txt"),
                                 writtenBytes(lists[1], folder / "reference-b.txt")};
    ASSERT_NE(bytes[0], bytes[1]);

    const fs::path file = FavouritesPath(folder / "documents");
    ASSERT_EQ(writtenBytes(lists[0], file), bytes[0]);
    // The inner lambda copies `which`, since that parameter is gone by the time the write runs.
    const auto write = [&](int which) { return [&, which] { WriteFavouritesFile(file, lists[which]); }; };
    // This first time is thrown away. The second write is the one measured, and it puts list 0
    // back in the file, as `current` = 0 below requires.
    crash_safety::timeOf(write(1));
    const auto writeTime = crash_safety::timeOf(write(0));

    const unsigned seed = std::random_device{}();
    // A failure prints the seed, so the same delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    crash_safety::KillSchedule schedule(writeTime, seed);
    int current = 0;
    int newListsSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int next = 1 - current;
        schedule.run(write(next), round);
        const std::string now = lexicon::testing::readBytes(file);
        ASSERT_TRUE(now == bytes[current] || now == bytes[next]) << "file cut to " << now.size() << " bytes";
        // The next round must start from the list the file really holds, whether or not the child
        // finished.
        if (now == bytes[next]) {
            current = next;
            ++newListsSeen;
        }
    }
    // Without a finished round, every kill might have come before the file was touched, and the
    // test would prove nothing.
    EXPECT_GT(schedule.finishedRounds(), 0);
    // A kill can land after the new list is in place but before the child exits, so new lists may
    // outnumber finished rounds. Fewer would mean that a finished write left the old list.
    EXPECT_GE(newListsSeen, schedule.finishedRounds());
}

}  // namespace
}  // namespace browser
