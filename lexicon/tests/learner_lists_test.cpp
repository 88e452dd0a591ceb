#include "lexicon/learner_lists.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "map_fixture.h"
#include "reporter_capture.h"

namespace lexicon {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

const std::string kZhong = "\xD6\xD0", kWen = "\xCE\xC4", kNi = "\xC4\xE3", kHao = "\xBA\xC3";

class LearnerListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writeMapFiles(folder / "data", testing::kFixtureCodes, testing::kFixtureTraditional);
        ASSERT_TRUE(loadCharacterMapFiles(maps, folder / "data"));
    }
    std::filesystem::path documents() const { return folder / "Documents"; }
    std::filesystem::path toLearnFile() const { return documents() / "Tavelin/ToLearn.txt"; }
    LearnerLists loadToLearn() {
        LearnerLists lists;
        EXPECT_TRUE(loadLearnerList(lists, maps, documents(), LearnerList::ToLearn));
        return lists;
    }
    TempFolder folder;
    CharacterMaps maps;
};

TEST_F(LearnerListsTest, MissingFolderAndFileAreCreatedEmpty) {
    testing::ReporterCapture reporter;
    LearnerLists lists;
    EXPECT_TRUE(loadLearnerList(lists, maps, documents(), LearnerList::Known));
    EXPECT_TRUE(lists.knownWords.empty());
    EXPECT_EQ(readBytes(documents() / "Tavelin/known.txt"), "");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(LearnerListsTest, ReadsFirstTokenOfEveryLine) {
    writeBytes(toLearnFile(), "\xEF\xBB\xBF中\r\r\n  文  a comment\r\n\r\n\t\n中\r\r\n你");
    EXPECT_EQ(loadToLearn().toLearnWords, (std::set<std::string>{kZhong, kWen, kNi}));
}

TEST_F(LearnerListsTest, OnlyByteOrderMarkIsAnEmptyList) {
    writeBytes(toLearnFile(), "\xEF\xBB\xBF");
    EXPECT_TRUE(loadToLearn().toLearnWords.empty());
}

TEST_F(LearnerListsTest, InvalidUtf8LineIsSkippedAndTheRestLoads) {
    writeBytes(toLearnFile(), "中\r\r\n\xED\xA0\x80 surrogate\r\r\n\xFF\r\r\n好\r\r\n");
    EXPECT_EQ(loadToLearn().toLearnWords, (std::set<std::string>{kZhong, kHao}));
}

TEST_F(LearnerListsTest, UnreadableFileIsReportedAndGivesAnEmptyList) {
    std::filesystem::create_directories(toLearnFile());  // a folder where the file should be
    testing::ReporterCapture reporter;
    EXPECT_TRUE(loadToLearn().toLearnWords.empty());
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"File of learning state not found!"});
}

TEST_F(LearnerListsTest, SaveWritesWordsInByteOrderAndKeepsABackup) {
    writeBytes(toLearnFile(), "old\r\r\n");
    LearnerLists lists;
    lists.toLearnWords = {kZhong, kNi, "abc"};
    ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    EXPECT_EQ(readBytes(toLearnFile()), "abc\r\r\n你\r\r\n中\r\r\n");
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.bak"), "old\r\r\n");
    EXPECT_FALSE(std::filesystem::exists(documents() / "Tavelin/ToLearn.txt.tmp"));
    EXPECT_EQ(loadToLearn().toLearnWords, lists.toLearnWords);
}

TEST_F(LearnerListsTest, EmptyListIsSavedAsByteOrderMarkOnly) {
    writeBytes(toLearnFile(), "中\r\r\n");
    ASSERT_TRUE(saveLearnerList(LearnerLists{}, maps, documents(), LearnerList::ToLearn));
    EXPECT_EQ(readBytes(toLearnFile()), "\xEF\xBB\xBF");
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.bak"), "中\r\r\n");
}

TEST_F(LearnerListsTest, SavingTheKnownListLeavesTheOtherAlone) {
    writeBytes(toLearnFile(), "中\r\r\n");
    LearnerLists lists;
    lists.knownWords = {kWen};
    lists.toLearnWords = {kHao};
    ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::Known));
    EXPECT_EQ(readBytes(documents() / "Tavelin/known.txt"), "文\r\r\n");
    EXPECT_EQ(readBytes(toLearnFile()), "中\r\r\n");
}

TEST_F(LearnerListsTest, SaveThatCannotWriteTheTemporaryFileLeavesTheList) {
    writeBytes(toLearnFile(), "中\r\r\n");
    std::filesystem::create_directories(documents() / "Tavelin/ToLearn.txt.tmp");
    LearnerLists lists;
    lists.toLearnWords = {kNi};
    EXPECT_FALSE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    EXPECT_EQ(readBytes(toLearnFile()), "中\r\r\n");
}

// A full disk in the middle of the save: the file-size limit makes the write fail part way.
TEST_F(LearnerListsTest, SaveInterruptedByAFullDiskLeavesTheList) {
    const std::string previous = "中\r\r\n文\r\r\n";
    writeBytes(toLearnFile(), previous);
    LearnerLists lists;
    for (int i = 0; i < 2000; ++i) lists.toLearnWords.insert("word" + std::to_string(i));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(readBytes(toLearnFile()), previous);
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.bak"), previous);
    EXPECT_FALSE(std::filesystem::exists(documents() / "Tavelin/ToLearn.txt.tmp"));
}

}  // namespace
}  // namespace lexicon
