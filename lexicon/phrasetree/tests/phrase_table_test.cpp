// The phrase-table variant: header values, silent build, log scores and the
// rebuild when the index is missing.
#include <cmath>

#include <unistd.h>

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace lexicon::testing {
namespace {

// Packs the special cases together: a score of 0, a line with an empty source between two lines of
// the same phrase, a score below the smallest normal float, and a phrase that is the beginning of
// the next one.
const char* const kTable =
    "a b ||| x y ||| 0.5 0.25 1 1 0\n"
    " ||| skipped ||| 1 1 1 1 1\n"
    "a b ||| z ||| 1 1 1 1 1e-44\n"
    "c ||| New ||| 1 1 1 1 1\n"
    "c d ||| w ||| 0.5 0.5 0.5 0.5 0.5\n";

class PhraseTable : public ::testing::Test {
protected:
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store{StoreVariant::PhraseTable, folder.path()};
};

TEST_F(PhraseTable, BuildsSilentlyAndReadsHeader) {
    ASSERT_TRUE(build(store, kTable));
    EXPECT_EQ(diagnostics.text(), "");  // no warning for the empty source, no statistics
    ASSERT_TRUE(store.read());
    EXPECT_EQ(store.lineCount(), 5u);                // the empty-source line counts
    EXPECT_FLOAT_EQ(store.meanSourceLength(), 1.4f);  // (2 + 0 + 2 + 1 + 2) / 5
    const auto candidates = store.getTargetCandidates({"a", "b"});
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(describe({candidates[0]}), "x y:0.5,0.25,1,1,1e-38");
    // A stored score of exactly 0 is replaced by 1e-38, but the smaller 1e-44 stays as it is, so
    // the replacement is not a lower bound.
    EXPECT_EQ(candidates[1].scores, (std::vector<float>{1, 1, 1, 1, 1e-44f}));
    EXPECT_EQ(lookup(store, "c"), "New:1,1,1,1,1");
}

TEST_F(PhraseTable, EdgeCasesAnswerNothing) {
    // With e, id 4, as the last first word, the index has five entries, and those of b (1) and d
    // (3) are marked as having no tree. Without this line it would end at c, and d would lie
    // beyond it.
    ASSERT_TRUE(build(store, kTable + std::string("e ||| v ||| 1 1 1 1 1\n")));
    ASSERT_TRUE(store.read());
    // These are a mere prefix, words that begin no phrase, target words, a phrase longer than any
    // stored one, and no words at all.
    for (const char* phrase : {"a", "b", "d", "x", "a b c", "skipped", ""})
        EXPECT_TRUE(store.getTargetPhrases(words(phrase)).empty()) << phrase;
    EXPECT_FALSE(store.getTargetPhrases(words("e")).empty());
}

TEST_F(PhraseTable, TargetPhrasesCarryNaturalLogScoresWithFloor) {
    ASSERT_TRUE(build(store, kTable));
    ASSERT_TRUE(store.read());
    const auto phrases = store.getTargetPhrases({"a", "b"});
    ASSERT_EQ(phrases.size(), 2u);
    EXPECT_EQ(phrases[0].words, (std::vector<std::string>{"x", "y"}));
    EXPECT_FLOAT_EQ(phrases[0].scores[0], std::log(0.5f));
    EXPECT_FLOAT_EQ(phrases[0].scores[2], 0.0f);
    EXPECT_NEAR(phrases[0].scores[4], -87.498, 1e-3);  // a stored 0 is 1e-38, above the floor
    EXPECT_EQ(phrases[1].words, (std::vector<std::string>{"z"}));
    // The logarithm falls below the floor and is raised to -100.
    EXPECT_FLOAT_EQ(phrases[1].scores[4], -100.0f);  // ln 1e-44 is about -101.3
}

// The phrase a c is new, but lines with the same first word must be consecutive, and a was
// finished when b began.
TEST_F(PhraseTable, ReturningFirstWordFailsTheBuild) {
    EXPECT_FALSE(build(store, "a ||| x ||| 1 1 1 1 1\nb ||| y ||| 1 1 1 1 1\na c ||| z ||| 1 1 1 1 1\n"));
    EXPECT_FALSE(fs::exists(folder.file("srcidx.dat")));
    EXPECT_FALSE(store.read());
}

// The dictionary variant reports this kind of repeat on the diagnostic stream; the phrase table
// only returns false.
TEST_F(PhraseTable, RepeatedPhraseFailsSilently) {
    EXPECT_FALSE(build(store, "a ||| x ||| 1 1 1 1 1\na b ||| y ||| 1 1 1 1 1\na ||| z ||| 1 1 1 1 1\n"));
    EXPECT_EQ(diagnostics.text(), "");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(PhraseTable, FieldCountMismatchIsReported) {
    EXPECT_FALSE(build(store, "a ||| x ||| 0-0 ||| 0-0 ||| 1 1 1 1 1\nb ||| y ||| 1 1 1 1 1\n"));
    EXPECT_EQ(diagnostics.text(), "Syntax error at line 2 : b ||| y ||| 1 1 1 1 1\n");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(PhraseTable, DeletingOnlyTheIndexRebuildsAllFiles) {
    writeFile(folder.file("phrase-table.0-0"), "a ||| x ||| 1 1 1 1 1\n");
    ASSERT_TRUE(store.loadOrBuild("phrase-table.0-0"));
    EXPECT_EQ(lookup(store, "a"), "x:1,1,1,1,1");

    // The text changes while the index stays, so the next load must still answer from the old
    // store.
    writeFile(folder.file("phrase-table.0-0"), "b c ||| New York ||| 0.5 1 1 1 1\n");
    PhraseDictionaryTree unchanged(StoreVariant::PhraseTable, folder.path());
    ASSERT_TRUE(unchanged.loadOrBuild("phrase-table.0-0"));  // index present: no rebuild
    EXPECT_EQ(lookup(unchanged, "a"), "x:1,1,1,1,1");

    fs::remove(folder.file("srcidx.dat"));
    PhraseDictionaryTree rebuilt(StoreVariant::PhraseTable, folder.path());
    ASSERT_TRUE(rebuilt.loadOrBuild("phrase-table.0-0"));
    EXPECT_EQ(lookup(rebuilt, "a"), "");
    EXPECT_EQ(lookup(rebuilt, "b c"), "New York:0.5,1,1,1,1");
    // The ids start again at 0 and the old words are gone, so nothing is carried over from the
    // earlier vocabularies.
    EXPECT_EQ(fileBytes(folder.file("srcvoc.dat")), "1 c\n0 b\n");
    EXPECT_EQ(fileBytes(folder.file("tgtvoc.dat")), "1 York\n0 New\n");
    EXPECT_EQ(rebuilt.lineCount(), 1u);
    EXPECT_EQ(diagnostics.text(), "");
}

// An installed table lies in a folder the user cannot write.
TEST_F(PhraseTable, ReadOnlyFolderKeepsItsRebuiltStoreInTheUserCache) {
    writeFile(folder.file("phrase-table.0-0"), "a ||| x ||| 1 1 1 1 1\n");
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A user with root rights may write in spite of the permissions, and then the case cannot be
    // set up.
    if (::access(folder.path().c_str(), W_OK) == 0) {
        // Entries of a folder without write permission cannot be removed, so the permission comes
        // back before the test is skipped.
        fs::permissions(folder.path(), fs::perms::owner_all);
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    ScratchFolder home;
    ::setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
    // The cache repeats the full path of the table's folder, so tables from different folders stay
    // apart. The leading slash has to go, because joining a path with an absolute one drops the
    // left side.
    const fs::path cache = fs::path(home.path()) / "tavelin" / fs::path(folder.path()).relative_path();
    ASSERT_TRUE(store.loadOrBuild("phrase-table.0-0"));
    EXPECT_EQ(lookup(store, "a"), "x:1,1,1,1,1");
    EXPECT_TRUE(fs::exists(cache / "srcidx.dat"));
    EXPECT_FALSE(fs::exists(folder.file("srcidx.dat")));
    // The text table is still readable, so a rebuild would succeed; the failure below shows that
    // the emptied cached index was used.
    writeFile((cache / "srcidx.dat").string(), "");  // the cached store is read, not rebuilt
    PhraseDictionaryTree again(StoreVariant::PhraseTable, folder.path());
    EXPECT_FALSE(again.loadOrBuild("phrase-table.0-0"));
    ::unsetenv("XDG_CACHE_HOME");
    fs::permissions(folder.path(), fs::perms::owner_all);
}

// A text table that cannot be built gives false and a store that answers nothing; one that cannot
// be read ends the process, as the next test shows.
TEST_F(PhraseTable, FailedBuildLeavesEmptyStoreWithoutEndingProcess) {
    writeFile(folder.file("phrase-table.0-0"), "a ||| x ||| 1\nb ||| y\n");
    EXPECT_FALSE(store.loadOrBuild("phrase-table.0-0"));
    EXPECT_TRUE(store.getTargetPhrases({"a"}).empty());
}

TEST_F(PhraseTable, MissingTextTableEndsProcess) {
    const std::string path = folder.path() + "/phrase-table.0-0";
    // The call runs in a child process, so its exit does not end the test run. The message is
    // matched as a regular expression against what the child writes to stderr.
    EXPECT_EXIT(store.loadOrBuild("phrase-table.0-0"), ::testing::ExitedWithCode(1), "Can't read " + path + "\n");
}

TEST_F(PhraseTable, MissingTreeFileIsNamed) {
    ASSERT_TRUE(build(store, kTable));
    fs::remove(folder.file("srctree.dat"));
    EXPECT_FALSE(store.read());
    // The build writes no diagnostics in this variant, so the whole stream can be compared without
    // clearing it first.
    EXPECT_EQ(diagnostics.text(),
              "ERROR: the store in " + folder.path() + " is incomplete: " + folder.file("srctree.dat") + " is missing\n");
    // A failed read leaves no header values behind, although the index with its line count of 5 is
    // still there.
    EXPECT_EQ(store.lineCount(), 0u);
}

}  // namespace
}  // namespace lexicon::testing
