/*
 * These tests build a throwaway prefix and XDG folders below the temporary folder, then check
 * where the program looks for its data, its caches and its engine libraries. SetUp directs the
 * lookups through environment variables, so it has to run before a test calls into the code under
 * test. Each test then creates the folders or files one case needs and compares the returned path
 * with the expected one.
 */
#include "platform/program_folders.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A prefix with bin/ and share/, and XDG folders of its own, so that nothing
// of the machine's installation is found.
class ProgramFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. remove_all then
        // clears what an earlier run with the same id may have left.
        root_ = fs::temp_directory_path() / ("program-folders-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(bin());
        setenv("XDG_DATA_HOME", (root_ / "home-data").c_str(), 1);
        // The two folders are joined by a colon in search order: system-a has to come before
        // system-b in the candidates.
        setenv("XDG_DATA_DIRS", ((root_ / "system-a").string() + ":" + (root_ / "system-b").string()).c_str(), 1);
        setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
        // A value inherited from the shell would take the place of the search that most tests here
        // check.
        unsetenv("TAVELIN_DATA");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path bin() const { return root_ / "prefix/bin"; }
    fs::path at(const char* relative) const { return root_ / relative; }
    static void makeData(const fs::path& home) { fs::create_directories(home / "data"); }

private:
    fs::path root_;
};

TEST_F(ProgramFolders, CandidatesRunFromTheProgramToTheXdgFolders) {
    const std::vector<fs::path> expected{bin(), at("prefix/share/tavelin"), at("home-data/tavelin"),
                                         at("system-a/tavelin"), at("system-b/tavelin")};
    EXPECT_EQ(DataHomeCandidates(bin()), expected);
}

TEST_F(ProgramFolders, FirstCandidateWithDataIsUsed) {
    // The folders are made from the last candidate to the first, so at each step the new one must
    // win over all those that already hold data.
    EXPECT_EQ(FindDataHome(bin(), {}), std::nullopt);
    makeData(at("system-b/tavelin"));
    EXPECT_EQ(FindDataHome(bin(), {}), at("system-b/tavelin"));
    makeData(at("home-data/tavelin"));
    EXPECT_EQ(FindDataHome(bin(), {}), at("home-data/tavelin"));
    makeData(at("prefix/share/tavelin"));
    EXPECT_EQ(FindDataHome(bin(), {}), at("prefix/share/tavelin"));
    makeData(bin());
    EXPECT_EQ(FindDataHome(bin(), {}), bin());
}

TEST_F(ProgramFolders, ChosenFolderWinsAndMayNameDataItself) {
    makeData(bin());
    makeData(at("mine"));
    // A trailing slash is dropped and a last part named data is cut off, so mine/data/ gives mine.
    // A chosen folder without data is still returned, although bin() has data by now.
    const std::pair<fs::path, fs::path> cases[] = {
        {at("mine"), at("mine")},
        {at("mine/"), at("mine")},
        {at("mine/data"), at("mine")},
        {at("mine/data/"), at("mine")},
        {at("empty"), at("empty")},  // its missing files are reported by whoever reads them
    };
    for (const auto& [chosen, home] : cases) EXPECT_EQ(FindDataHome(bin(), chosen), home) << chosen;
    // The variable counts only when no folder is passed: mine wins over bin(), but the argument
    // other wins over mine without having to exist.
    setenv("TAVELIN_DATA", at("mine/data").c_str(), 1);
    EXPECT_EQ(FindDataHome(bin(), {}), at("mine"));
    EXPECT_EQ(FindDataHome(bin(), at("other")), at("other"));
}

TEST_F(ProgramFolders, CachesGoBesideTheirSourceOnlyWhenItIsWritable) {
    makeData(bin());
    EXPECT_EQ(CacheFolderFor(bin() / "data"), bin() / "data");
    EXPECT_EQ(CacheFolderFor(bin() / "new/data"), bin() / "new/data");  // made when written
    // A process's own /proc folder takes no new files, not even from root.
    const fs::path readOnly = "/proc/self/share/tavelin/data";
    // Where this folder can be written, the cache would go beside its source and the fallback
    // could not be seen.
    if (::access("/proc/self", W_OK) == 0) GTEST_SKIP() << "/proc/self is writable here";
    // The source's absolute path, without its leading slash, is repeated below cache/tavelin, so
    // sources in different places get different caches.
    const fs::path cache = at("cache/tavelin/proc/self/share/tavelin/data");
    EXPECT_EQ(CacheFolderFor(readOnly), cache);
    EXPECT_TRUE(fs::is_directory(cache));
}

TEST_F(ProgramFolders, EnginesAreFoundBesideTheProgramOrInItsLibFolder) {
    const fs::path installed = at("prefix/lib/tavelin/libqelto.so");
    // With neither file present the path beside the program is the answer, and once both are there
    // it wins again over the lib folder.
    EXPECT_EQ(EngineLibraryPath(bin(), "libqelto.so"), bin() / "libqelto.so");
    fs::create_directories(installed.parent_path());
    std::ofstream(installed).put('x');
    EXPECT_EQ(EngineLibraryPath(bin(), "libqelto.so"), installed);
    std::ofstream(bin() / "libqelto.so").put('x');
    EXPECT_EQ(EngineLibraryPath(bin(), "libqelto.so"), bin() / "libqelto.so");
}

}  // namespace
