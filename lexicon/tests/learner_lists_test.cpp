/*
 * Exercises loading and saving of the learner's two word lists, kept as known.txt and ToLearn.txt
 * in the Tavelin folder under the documents folder. Files are UTF-8 with "\r\r\n" after each word,
 * while the sets in memory hold GBK. A load also remembers what the file held, and a later save
 * works out the changes against that and applies them to the file's present content. Saving goes
 * through a .tmp file and keeps the former content as .bak, so a failed save must leave the list
 * as it was. Two tests fork, to get real concurrency and a private file-size limit.
 */
#include "lexicon/learner_lists.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "map_fixture.h"
#include "reporter_capture.h"

namespace lexicon {
namespace {

using namespace std::string_literals;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// GBK spellings, compared with the sets in memory; the file contents in the tests are UTF-8
// literals.
const std::string kZhong = "\xD6\xD0", kWen = "\xCE\xC4", kNi = "\xC4\xE3", kHao = "\xBA\xC3";

class LearnerListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writeMapFiles(folder / "data", testing::kFixtureCodes, testing::kFixtureTraditional);
        ASSERT_TRUE(loadCharacterMapFiles(maps, folder / "data"));
    }
    std::filesystem::path documents() const { return folder / "Documents"; }
    std::filesystem::path toLearnFile() const { return documents() / "Tavelin/ToLearn.txt"; }
    // Loads a new, independent copy from disk each time, so it serves both as the start of a test
    // and as a check of what a save wrote.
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
    // A missing file counts as an empty list: the load succeeds and the user is told nothing.
    EXPECT_TRUE(loadLearnerList(lists, maps, documents(), LearnerList::Known));
    EXPECT_TRUE(lists.knownWords.empty());
    EXPECT_EQ(readBytes(documents() / "Tavelin/known.txt"), "");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(LearnerListsTest, ReadsFirstTokenOfEveryLine) {
    // The input mixes a byte-order mark, indentation, a comment, three kinds of line ending, two
    // blank lines, a duplicate and a last line without an ending. Three distinct words remain.
    writeBytes(toLearnFile(), "\xEF\xBB\xBF中\r\r\n  文  a comment\r\n\r\n\t\n中\r\r\n你");
    EXPECT_EQ(loadToLearn().toLearnWords, (std::set<std::string>{kZhong, kWen, kNi}));
}

TEST_F(LearnerListsTest, OnlyByteOrderMarkIsAnEmptyList) {
    writeBytes(toLearnFile(), "\xEF\xBB\xBF");
    EXPECT_TRUE(loadToLearn().toLearnWords.empty());
}

TEST_F(LearnerListsTest, InvalidUtf8LineIsSkippedAndTheRestLoads) {
    // The first bad line encodes a surrogate, which UTF-8 does not allow, and the byte 0xFF never
    // occurs in UTF-8 at all.
    writeBytes(toLearnFile(), "中\r\r\n\xED\xA0\x80 surrogate\r\r\n\xFF\r\r\n好\r\r\n");
    EXPECT_EQ(loadToLearn().toLearnWords, (std::set<std::string>{kZhong, kHao}));
}

TEST_F(LearnerListsTest, UnreadableFileIsReportedWithItsPathAndGivesAnEmptyList) {
    std::filesystem::create_directories(toLearnFile());  // a folder where the file should be
    testing::ReporterCapture reporter;
    LearnerLists lists;
    const FileStatus status = loadLearnerList(lists, maps, documents(), LearnerList::ToLearn);
    EXPECT_FALSE(status);
    // The status names the list file itself, and the message joins that path with the system's
    // reason.
    EXPECT_EQ(status.path, toLearnFile());
    EXPECT_TRUE(lists.toLearnWords.empty());
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"File of learning state cannot be read: " +
                                                          toLearnFile().string() + ": cannot be read: Is a directory"});
}

// Lines that cannot be read are told once and kept: the next save moves them, whole, to a file of their own.
TEST_F(LearnerListsTest, UnreadableLinesAreReportedOnceAndSetAside) {
    // The s suffix applies to the joined literal and keeps its full length; as a plain C string it
    // would end at the NUL byte inside the second line.
    const std::string bad = "\xD6\xD0\xCE\xC4\r\r\n"  // 中文 in GBK
                            "a\0b\r\r\n"
                            "\xF0\x9F\x98\x80\r\r\n"s;  // an emoji, without a GBK code
    writeBytes(toLearnFile(), "中\r\r\n" + bad + "文\r\r\n");
    testing::ReporterCapture reporter;
    LearnerLists lists = loadToLearn();
    EXPECT_EQ(lists.toLearnWords, (std::set<std::string>{kZhong, kWen}));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "3 lines of " + toLearnFile().string() +
                                        " cannot be read (line 2: not UTF-8; line 3: a NUL byte; line 4: a character "
                                        "without a GBK code); the next save keeps them in " +
                                        toLearnFile().string() + ".unreadable");
    lists.toLearnWords.insert(kNi);
    ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    // Words are sorted by their GBK bytes: 你 is C4E3, 文 is CEC4 and 中 is D6D0. By Unicode value 中
    // would come first.
    EXPECT_EQ(readBytes(toLearnFile()), "你\r\r\n文\r\r\n中\r\r\n");
    // The lines are moved byte for byte, with their endings, and not converted.
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.unreadable"), bad);
    // The capture gathers messages over its whole life, so it is emptied to see only those of the
    // next load.
    reporter.messages.clear();
    loadToLearn();
    EXPECT_TRUE(reporter.messages.empty());
}

// Two running instances: each save applies only its own changes to what the file holds.
TEST_F(LearnerListsTest, TwoInstancesKeepEachOthersMarks) {
    writeBytes(toLearnFile(), "中\r\r\n文\r\r\n");
    // Both remember 中 and 文 as the file's content. The first then changes +你 and -中, the second
    // only +好.
    LearnerLists first = loadToLearn(), second = loadToLearn();
    first.toLearnWords.insert(kNi);
    first.toLearnWords.erase(kZhong);
    second.toLearnWords.insert(kHao);
    ASSERT_TRUE(saveLearnerList(first, maps, documents(), LearnerList::ToLearn));
    // The file now holds 文 and 你, and the second adds 好. It still has 中 in memory, but that is no
    // change of its own, so the removed word does not come back.
    ASSERT_TRUE(saveLearnerList(second, maps, documents(), LearnerList::ToLearn));
    const std::set<std::string> both{kWen, kNi, kHao};
    EXPECT_EQ(loadToLearn().toLearnWords, both);
    // A save also brings the set in memory up to the merged content, which is why the second can
    // remove 你 next.
    EXPECT_EQ(second.toLearnWords, both);
    second.toLearnWords.erase(kNi);  // removing the other's word after seeing it
    ASSERT_TRUE(saveLearnerList(second, maps, documents(), LearnerList::ToLearn));
    // The first still holds 你, yet has changed nothing since its last save, so it does not put the
    // word back.
    ASSERT_TRUE(saveLearnerList(first, maps, documents(), LearnerList::ToLearn));
    EXPECT_EQ(loadToLearn().toLearnWords, (std::set<std::string>{kWen, kHao}));
}

// Two processes marking and saving at the same time: the folder lock keeps every save's merge whole.
TEST_F(LearnerListsTest, ConcurrentSavesOfTwoProcessesLoseNoMark) {
    constexpr int kMarks = 40;
    loadToLearn();  // creates the folder and the file
    pid_t children[2];
    for (int process = 0; process < 2; ++process) {
        // The children are real processes with their own copy of the lists, so they can only meet
        // through the files.
        children[process] = fork();
        ASSERT_GE(children[process], 0);
        if (children[process] == 0) {
            LearnerLists lists;
            loadLearnerList(lists, maps, documents(), LearnerList::ToLearn);
            for (int i = 0; i < kMarks; ++i) {
                // The names differ between the processes, p0w0 to p0w39 and p1w0 to p1w39, so a
                // lost merge shows as a count below 80.
                lists.toLearnWords.insert("p" + std::to_string(process) + "w" + std::to_string(i));
                if (!saveLearnerList(lists, maps, documents(), LearnerList::ToLearn)) _exit(3);
            }
            // _exit skips destructors: a normal return would run the fixture's TempFolder in the
            // child and delete the folder the other process is using. It also keeps the child from
            // running further tests.
            _exit(0);
        }
    }
    // Both children must have ended before the file is counted; exit code 3 stands for a save that
    // failed.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(loadToLearn().toLearnWords.size(), 2u * kMarks);
}

TEST_F(LearnerListsTest, BackupsKeepOlderGenerations) {
    const auto bak = [&](const char* suffix) { return readBytes(documents() / ("Tavelin/ToLearn.txt" + std::string(suffix))); };
    writeBytes(toLearnFile(), "a\r\r\n");
    LearnerLists lists = loadToLearn();
    // Adds one word and saves, so each call makes exactly one new generation. The words are ASCII
    // and read the same in GBK and UTF-8.
    const auto saveWith = [&](const std::string& word) {
        lists.toLearnWords.insert(word);
        ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    };
    saveWith("b");
    EXPECT_EQ(bak(".bak"), "a\r\r\n");
    saveWith("c");
    EXPECT_EQ(bak(".bak"), "a\r\r\nb\r\r\n");
    EXPECT_EQ(bak(".bak2"), "a\r\r\n");
    // The generation holding a and b is dropped here: .bak is overwritten, while .bak2 keeps the
    // older content.
    saveWith("d");  // .bak2 is recent: only .bak moves on
    EXPECT_EQ(bak(".bak"), "a\r\r\nb\r\r\nc\r\r\n");
    EXPECT_EQ(bak(".bak2"), "a\r\r\n");
    // Sets the file's time back two hours so that the next save regards it as old and moves it on
    // to .bak3, without the test having to wait.
    std::filesystem::last_write_time(documents() / "Tavelin/ToLearn.txt.bak2",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    saveWith("e");
    EXPECT_EQ(bak(".bak"), "a\r\r\nb\r\r\nc\r\r\nd\r\r\n");
    EXPECT_EQ(bak(".bak2"), "a\r\r\nb\r\r\nc\r\r\n");
    EXPECT_EQ(bak(".bak3"), "a\r\r\n");
}

TEST_F(LearnerListsTest, SaveOfAnUnchangedListTouchesNothing) {
    writeBytes(toLearnFile(), "中\r\r\n");
    LearnerLists lists = loadToLearn();
    ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    // Only ToLearn.txt itself is there: no backup, temporary or other file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents() / "Tavelin"), {}), 1);
}

// A save after one that was killed part way takes over its leftover temporary file.
TEST_F(LearnerListsTest, LeftoverTemporaryOfAKilledSaveIsReplaced) {
    writeBytes(toLearnFile(), "中\r\r\n");
    // Stands in for the remains of a killed save; its content must not find its way into the list.
    writeBytes(documents() / "Tavelin/ToLearn.txt.tmp", "half a li");
    LearnerLists lists = loadToLearn();
    lists.toLearnWords.insert(kWen);
    ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    EXPECT_EQ(readBytes(toLearnFile()), "文\r\r\n中\r\r\n");
    EXPECT_FALSE(std::filesystem::exists(documents() / "Tavelin/ToLearn.txt.tmp"));
}

TEST_F(LearnerListsTest, SaveWritesWordsInByteOrderAndKeepsABackup) {
    writeBytes(toLearnFile(), "old\r\r\n");
    // This list was never loaded, so there is no remembered content to merge with: the save
    // replaces the file, and "old" survives only in the backup.
    LearnerLists lists;
    lists.toLearnWords = {kZhong, kNi, "abc"};
    ASSERT_TRUE(saveLearnerList(lists, maps, documents(), LearnerList::ToLearn));
    // ASCII sorts before GBK characters, as 0x61 is below 0xC4.
    EXPECT_EQ(readBytes(toLearnFile()), "abc\r\r\n你\r\r\n中\r\r\n");
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.bak"), "old\r\r\n");
    EXPECT_FALSE(std::filesystem::exists(documents() / "Tavelin/ToLearn.txt.tmp"));
    EXPECT_EQ(loadToLearn().toLearnWords, lists.toLearnWords);
}

TEST_F(LearnerListsTest, EmptyListIsSavedAsByteOrderMarkOnly) {
    writeBytes(toLearnFile(), "中\r\r\n");
    LearnerLists empty;
    ASSERT_TRUE(saveLearnerList(empty, maps, documents(), LearnerList::ToLearn));
    // An empty list is written as the three bytes of the mark, not as a file of no length; a load
    // reads that back as no words.
    EXPECT_EQ(readBytes(toLearnFile()), "\xEF\xBB\xBF");
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.bak"), "中\r\r\n");
}

// Both sets are filled, but only the one named by the last argument is written; the words of the
// other stay in memory.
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
    // A folder at the temporary file's path makes opening it fail, even for a user who may write
    // everywhere.
    std::filesystem::create_directories(documents() / "Tavelin/ToLearn.txt.tmp");
    LearnerLists lists = loadToLearn();
    lists.toLearnWords = {kNi};
    const FileStatus status = saveLearnerList(lists, maps, documents(), LearnerList::ToLearn);
    EXPECT_FALSE(status);
    // The path is that of the list, not of the temporary file that could not be opened.
    EXPECT_EQ(status.path, toLearnFile());
    EXPECT_EQ(status.reason, "cannot be opened for writing: Is a directory");
    EXPECT_EQ(readBytes(toLearnFile()), "中\r\r\n");
    EXPECT_EQ(lists.toLearnWords, std::set<std::string>{kNi});  // kept for the next try
    // The remembered content stays at 中 as well, so the next save still sees +你 and -中 as changes
    // to write.
    EXPECT_EQ(lists.toLearnOnDisk, std::set<std::string>{kZhong});
}

// A full disk in the middle of the save: the file-size limit makes the write fail part way.
TEST_F(LearnerListsTest, SaveInterruptedByAFullDiskLeavesTheList) {
    const std::string previous = "中\r\r\n文\r\r\n";
    writeBytes(toLearnFile(), previous);
    LearnerLists lists;
    // With at least eight bytes for each word and its ending, the list needs over 16000 bytes, far
    // more than the limit of 64 set below.
    for (int i = 0; i < 2000; ++i) lists.toLearnWords.insert("word" + std::to_string(i));
    // The limit cannot be raised again by an ordinary process, so it is set in a child and the
    // test runner stays free of it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the limit sends this signal, which ends the process by default; ignored, the
        // write fails with an error that the save can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const FileStatus saved = saveLearnerList(lists, maps, documents(), LearnerList::ToLearn);
        const bool named = saved.path == toLearnFile() && saved.reason == "cannot be written: File too large";
        // Assertions made in the child would not reach the parent, so the exit code carries the
        // result: 0 for a save that succeeded, 3 for the expected failure, 4 for any other
        // failure.
        _exit(saved ? 0 : named ? 3 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(readBytes(toLearnFile()), previous);
    // The former content is only 12 bytes and fits under the limit, so the backup is complete
    // although the new list is not.
    EXPECT_EQ(readBytes(documents() / "Tavelin/ToLearn.txt.bak"), previous);
    for (const auto& entry : std::filesystem::directory_iterator(documents() / "Tavelin"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
}  // namespace lexicon
