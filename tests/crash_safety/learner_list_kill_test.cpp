// A child process saving a large learner list is killed with SIGKILL at a
// random moment, round after round. After every kill the list file must be
// either the list before the save or the new one, whole, and the ".bak" copy
// a whole earlier list.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>

#include "lexicon/character_maps.h"
#include "killed_work.h"
#include "lexicon/learner_lists.h"
#include "map_fixture.h"
#include "temp_folder.h"

namespace lexicon {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr int kRounds = 100;
constexpr int kWords = 30000;

CharacterMaps fixtureMaps(const TempFolder& folder) {
    testing::writeMapFiles(folder / "data", testing::kFixtureCodes, testing::kFixtureTraditional);
    CharacterMaps maps;
    EXPECT_TRUE(loadCharacterMapFiles(maps, folder / "data"));
    return maps;
}

// Two lists of different length, so that a cut-off file matches neither.
LearnerLists bigList(const std::string& prefix, int words) {
    const std::string chinese[] = {"\xD6\xD0", "\xCE\xC4", "\xC4\xE3", "\xBA\xC3"};  // 中 文 你 好 in GBK
    LearnerLists lists;
    for (int i = 0; i < words; ++i) lists.toLearnWords.insert(chinese[i % 4] + prefix + std::to_string(i));
    return lists;
}

// The exact bytes a whole save of the list writes.
std::string savedBytes(LearnerLists lists, const CharacterMaps& maps, const fs::path& documents) {
    EXPECT_TRUE(saveLearnerList(lists, maps, documents, LearnerList::ToLearn));
    return testing::readBytes(learnerListPath(documents, LearnerList::ToLearn));
}

TEST(LearnerListKill, EveryKilledSaveLeavesAWholeListAndAWholeBackup) {
    TempFolder folder;
    const CharacterMaps maps = fixtureMaps(folder);
    const LearnerLists lists[] = {bigList("a", kWords), bigList("bb", kWords + kWords / 3)};
    const std::string bytes[] = {savedBytes(lists[0], maps, folder / "reference-a"),
                                 savedBytes(lists[1], maps, folder / "reference-b")};
    ASSERT_NE(bytes[0], bytes[1]);

    const fs::path documents = folder / "documents";
    const fs::path list = learnerListPath(documents, LearnerList::ToLearn);
    fs::path backup = list;
    backup += ".bak";
    ASSERT_EQ(savedBytes(lists[0], maps, documents), bytes[0]);
    const auto save = [&](int which) {
        return [&, which] {
            LearnerLists copy = lists[which];
            saveLearnerList(copy, maps, documents, LearnerList::ToLearn);
        };
    };
    crash_safety::timeOf(save(1));
    const auto saveTime = crash_safety::timeOf(save(0));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    crash_safety::KillSchedule schedule(saveTime, seed);
    int current = 0;  // the list the file holds
    std::optional<std::string> previousBackup = testing::readBytes(backup);
    int newListsSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int next = 1 - current;
        schedule.run(save(next), round);

        const std::string now = testing::readBytes(list);
        ASSERT_TRUE(now == bytes[current] || now == bytes[next]) << "list cut to " << now.size() << " bytes";
        const std::string backupNow = testing::readBytes(backup);
        ASSERT_TRUE(backupNow == bytes[current] || backupNow == previousBackup)
            << "backup cut to " << backupNow.size() << " bytes";
        if (now == bytes[next]) {
            ASSERT_EQ(backupNow, bytes[current]) << "the new list replaced the file before the backup was whole";
            current = next;
            ++newListsSeen;
        }
        previousBackup = backupNow;
    }
    EXPECT_GT(schedule.finishedRounds(), 0);
    EXPECT_GE(newListsSeen, schedule.finishedRounds());
}

}  // namespace
}  // namespace lexicon
