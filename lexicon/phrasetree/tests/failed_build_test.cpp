// A build that stops reports why and leaves nothing a later open would take
// for a store, not even the store that was there before.
#include <gtest/gtest.h>

#include "store_fixture.h"

namespace lexicon::testing {
namespace {

const char* const kStoreFiles[] = {"ptnidx.dat", "ptntree.dat", "spl.dat", "ptnvoc.dat", "splvoc.dat"};

// One input that must stop a build. The name becomes part of the test name, so it may hold only
// letters, digits and underscores.
struct StopCase {
    const char* name;
    const char* input;
    const char* message;  // expected on the diagnostic stream
};

class StoppedBuild : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedBuild, ReportsAndLeavesNoStore) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    // A good store is put in place first, so that the empty folder below also proves its removal.
    ASSERT_TRUE(build(store, "old ||| store ||| 1\n"));
    ASSERT_TRUE(store.read());

    // A second object does the failing build, so nothing the first one has loaded can answer for
    // it.
    PhraseDictionaryTree rebuilt(StoreVariant::Dictionary, folder.path());
    diagnostics.clear();
    EXPECT_FALSE(build(rebuilt, GetParam().input));
    EXPECT_NE(diagnostics.text().find(GetParam().message), std::string::npos) << diagnostics.text();
    // The streamed text is evaluated when the check fails, and then the folder holds an entry, so
    // the iterator can be dereferenced.
    EXPECT_TRUE(fs::is_empty(folder.path())) << "left over: " << fs::directory_iterator(folder.path())->path();
    EXPECT_FALSE(rebuilt.read());
    EXPECT_EQ(lookup(rebuilt, "old"), "");
}

// The first line sets the field count, so a second line with five fields fails after one with
// three, while four are refused at once. The "f:" line of a repeat gives the phrase length and
// then its word ids: "f: 2 0 1" is a b with the ids 0 and 1. A source phrase of nothing but white
// space counts as empty, and input made up of such lines ends like no input at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedBuild,
    ::testing::Values(
        StopCase{"FieldCountChanges", "a ||| x ||| 1\nb ||| y ||| 0-0 ||| 0-0 ||| 1\n",
                 "Syntax error at line 2 : b ||| y ||| 0-0 ||| 0-0 ||| 1\n"},
        StopCase{"FirstLineWithFourFields", "a ||| x ||| 0-0 ||| 1\n", "Syntax error at line 1 : a ||| x ||| 0-0 ||| 1\n"},
        StopCase{"BlankFirstLine", "\na ||| x ||| 1\n", "Syntax error at line 1 : \n"},
        StopCase{"RepeatedPhraseNotConsecutive", "a ||| x ||| 1\na b ||| y ||| 1\na ||| z ||| 1\n",
                 "ERROR: xsource phrase already inserted (B)!\nline(3): 'a ||| z ||| 1'\nf: 1 0 \n"},
        StopCase{"RepeatedLongerPhrase", "a b ||| x ||| 1\na ||| y ||| 1\na b ||| z ||| 1\n",
                 "ERROR: xsource phrase already inserted (B)!\nline(3): 'a b ||| z ||| 1'\nf: 2 0 1 \n"},
        StopCase{"NoLines", "", "ERROR: the build input holds no source phrase\n"},
        StopCase{"OnlyEmptySourcePhrases", " ||| x ||| 1\n\t||| y ||| 2\n",
                 "ERROR: the build input holds no source phrase\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Linux lets /dev/full be opened for writing and answers writes with "no space left", so the build
// gets past opening the file and fails while storing data.
TEST(StoppedBuild, WriteErrorLeavesNoStore) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    // The tree file is written under its building name; make that a full disk.
    fs::create_symlink("/dev/full", folder.file("ptntree.dat.building"));
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    EXPECT_FALSE(build(store, "a ||| x ||| 1\n"));
    EXPECT_NE(diagnostics.text().find("fwrite!"), std::string::npos) << diagnostics.text();
    // Looks at the final names; whether the link under the building name remains is not checked.
    for (const char* name : kStoreFiles) EXPECT_FALSE(fs::exists(folder.file(name))) << name;
    EXPECT_FALSE(store.read());
}

// A plain file stands where the folder should be, so no file can be created below it. Unlike a
// folder without write permission, this also stops a user with root rights.
TEST(StoppedBuild, UnwritableFolderIsReported) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    writeFile(folder.file("plain-file"), "");
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.file("plain-file"));
    EXPECT_FALSE(build(store, "a ||| x ||| 1\n"));
    EXPECT_NE(diagnostics.text().find("ERROR: could not open file " + folder.file("plain-file") +
                                      "/ptntree.dat.building with mode wb\n"),
              std::string::npos)
        << diagnostics.text();
}

}  // namespace
}  // namespace lexicon::testing
