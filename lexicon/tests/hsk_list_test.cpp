/*
 * Loads HSK word lists from UTF-8 text and checks sections, levels and error messages. Character
 * maps are loaded first, because the list file is UTF-8 while the words in memory are GBK. Header
 * lines starting with "***HSK" open the sections, and hskLevel answers from the map that loading
 * fills. Failed loads must leave that map empty and tell the user exactly once, which the tests
 * see through a ReporterCapture.
 */
#include "lexicon/hsk_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "lexicon/load_character_maps.h"
#include "lexicon/phrasetree/checksum_file.h"
#include "map_fixture.h"
#include "reporter_capture.h"

namespace lexicon {
namespace {

using testing::TempFolder;

// GBK spellings of 中 文 你 好 学, the same characters the map fixture knows; the list texts below
// spell them in UTF-8.
const std::string kZhong = "\xD6\xD0", kWen = "\xCE\xC4", kNi = "\xC4\xE3", kHao = "\xBA\xC3", kXue = "\xD1\xA7";

class HskListTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writeMapFiles(folder.path(), testing::kFixtureCodes, testing::kFixtureTraditional);
        ASSERT_TRUE(loadCharacterMapFiles(maps, folder.path()));
    }
    // Uses EXPECT because a fatal assertion can only stand in a function that returns void; after
    // a failure the test goes on with whatever the list holds.
    HskList load(const std::string& content) {
        testing::writeBytes(folder / "HskAll.txt", content);
        HskList list;
        EXPECT_TRUE(loadHskList(list, maps, folder / "HskAll.txt"));
        return list;
    }
    TempFolder folder;
    CharacterMaps maps;
};

TEST_F(HskListTest, SectionsAndLevelsFollowTheHeaders) {
    // Sections are counted by the order of the headers, not by the number in them: the second HSK5
    // header opens index 5 and the three HSK6 headers open 6, 7 and 8. The word before the first
    // header belongs to no section.
    HskList list = load(
        "学 before any header\n"
        "***HSK1\n中\r\n  文 \t comment\n\n"
        "***HSK2\n***HSK3\n***HSK4\n"
        "***HSK5 first\n你\n***HSK5 second\n\n"
        "***HSK6\n***HSK6\n***HSK6\n你\n好\n"
        "***HSK7\n学\n");
    // Only the first token of a line counts, without the blanks before it, the carriage return or
    // the comment after it.
    EXPECT_EQ(list.hskSections[0], (std::vector<std::string>{kZhong, kWen}));
    EXPECT_EQ(list.hskSections[4], (std::vector<std::string>{kNi}));
    // The tenth header opens nothing, so 学 below it still falls into the ninth section, and
    // hskLevel gives it "6" although the header says 7.
    EXPECT_EQ(list.hskSections[8], (std::vector<std::string>{kNi, kHao, kXue}));  // a tenth header is ignored
    EXPECT_TRUE(list.hskSections[9].empty());
    EXPECT_EQ(list.hskSectionLevel, (std::array<int, 9>{1, 2, 3, 4, 5, 5, 6, 6, 6}));
    EXPECT_EQ(hskLevel(list, kZhong), "1");
    EXPECT_EQ(hskLevel(list, kWen), "1");
    EXPECT_EQ(hskLevel(list, kNi), "6");  // a level-5 word listed again in level 6
    EXPECT_EQ(hskLevel(list, kXue), "6");
    // A word that is not in the list has the empty string as its level.
    EXPECT_EQ(hskLevel(list, "\xD1\xA8"), "");
}

TEST_F(HskListTest, InvalidUtf8LineIsSkippedAndTheRestLoads) {
    testing::ReporterCapture reporter;
    HskList list = load("***HSK1\n中\n\xE4\xB8 broken\n\xC0\xAF overlong\n文\n***HSK2\n好\n");
    EXPECT_EQ(list.hskSections[0], (std::vector<std::string>{kZhong, kWen}));
    EXPECT_EQ(hskLevel(list, kHao), "2");
    // One message covers both lines: it gives their count and the number and reason of the first.
    EXPECT_EQ(reporter.messages,
              std::vector<std::string>{(folder / "HskAll.txt").string() +
                                       ": 2 lines of the HSK list cannot be read and are left out, the first is line 3: "
                                       "not UTF-8"});
}

// A file that is there but cannot be used names itself and the reason, and leaves the list empty.
TEST_F(HskListTest, UnreadableOrChangedFileIsNamedAndRefused) {
    // Each case spoils the file in its own way: a folder in its place, content changed after its
    // checksum was recorded, or a checksum file that cannot be parsed.
    const auto path = folder / "HskAll.txt";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { std::filesystem::remove(path), std::filesystem::create_directories(path); }, "cannot be read"},
        {[&] {
             testing::writeBytes(path, "***HSK1\n中\n");
             ASSERT_TRUE(writeChecksumFile(path.string()));
             testing::writeBytes(path, "***HSK1\n文\n");
         },
         "does not match"},
        {[&] { testing::writeBytes(checksumPath(path.string()), "CRC-32 nonsense\n"); }, "is damaged"},
    };
    for (const auto& [damage, reason] : cases) {
        // Puts a good file without a checksum back before every case. remove_all is needed since
        // the first case leaves a folder at this path, and an old checksum would spoil the next
        // case.
        std::filesystem::remove_all(path);
        testing::writeBytes(path, "***HSK1\n中\n");
        std::filesystem::remove(checksumPath(path.string()));
        damage();
        // Made after the damage and anew in each round, so it counts only the messages of this one
        // load.
        testing::ReporterCapture reporter;
        HskList list;
        const FileStatus status = loadHskList(list, maps, path);
        EXPECT_FALSE(status) << reason;
        EXPECT_NE(status.reason.find(reason), std::string::npos) << status.reason;
        EXPECT_TRUE(list.hskLevelOf.empty()) << reason;
        ASSERT_EQ(reporter.messages.size(), 1u) << reason;
        EXPECT_NE(reporter.messages[0].find(path.string() + ": "), std::string::npos) << reporter.messages[0];
    }
}

TEST_F(HskListTest, MissingFileIsReportedAndLeavesEmptyLists) {
    testing::ReporterCapture reporter;
    HskList list;
    // An old entry is put in to show that a failed load clears the list and does not keep the
    // former levels.
    list.hskLevelOf[kZhong] = "3";
    EXPECT_FALSE(loadHskList(list, maps, folder / "HskAll.txt"));
    // A missing file has its own wording with the bare file name, unlike the unreadable ones
    // above, which are named with their full path.
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"File HskAll.txt not found!"});
    EXPECT_TRUE(list.hskLevelOf.empty());
    EXPECT_EQ(hskLevel(list, kZhong), "");
}

TEST(LoadCharacterMaps, LoadsTheListsOnlyAfterTheMaps) {
    TempFolder folder;
    testing::ReporterCapture reporter;
    testing::writeMapFiles(folder / "data", testing::kFixtureCodes, testing::kFixtureTraditional);
    testing::writeBytes(folder / "data/HskAll.txt", "***HSK1\n中\n");
    testing::writeBytes(folder / "docs/Tavelin/known.txt", "文\r\r\n");
    CharacterMaps maps;
    HskList hsk;
    LearnerLists learner;
    ASSERT_TRUE(loadCharacterMaps(maps, hsk, learner, folder / "docs", folder / "data"));
    EXPECT_EQ(hskLevel(hsk, kZhong), "1");
    EXPECT_EQ(learner.knownWords, std::set<std::string>{kWen});
    // Nobody wrote this file: loading the learner lists creates the one that is missing.
    EXPECT_TRUE(std::filesystem::exists(folder / "docs/Tavelin/ToLearn.txt"));

    // Without one of the four map files the load stops before the lists. The new documents folder
    // is the witness, since loading learner lists would have created it.
    std::filesystem::remove(folder / "data/mpsp.dat");
    CharacterMaps partial;
    HskList noHsk;
    LearnerLists noLearner;
    EXPECT_FALSE(loadCharacterMaps(partial, noHsk, noLearner, folder / "other-docs", folder / "data"));
    EXPECT_TRUE(noHsk.hskLevelOf.empty());
    EXPECT_TRUE(noLearner.knownWords.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "other-docs"));
    // The reporter has been listening since the start, so this also shows that the first,
    // successful load said nothing.
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0],
              "The character maps cannot be loaded: " + (folder / "data/mpsp.dat").string() + ": is missing");
}

}  // namespace
}  // namespace lexicon
