/*
 * Checks the reader of held-out line numbers on the committed list and on small temporary files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "held_out.h"

namespace translation {
namespace {

TEST(HeldOut, TheCommittedSampleHoldsAThousandPairLines) {
    const auto lines = readHeldOutLines(HELD_OUT_LIST);
    // The result is a set, so this counts distinct numbers, and its first and last elements are
    // the smallest and largest.
    EXPECT_EQ(lines.size(), 1000u);
    EXPECT_GE(*lines.begin(), 1u);
    EXPECT_LE(*lines.rbegin(), 27447u);  // the lines of the pairs file
}

TEST(HeldOut, SkipsCommentsAndRefusesWhatIsNoLineNumber) {
    std::string pattern = (std::filesystem::temp_directory_path() / "held-out-XXXXXX").string();
    // mkstemp writes the final name into pattern, which later calls use as the path.
    const int fd = ::mkstemp(pattern.data());
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read; each later one truncates the file.
    std::ofstream(pattern) << "# drawn once\n12\n\n3\n";
    EXPECT_EQ(readHeldOutLines(pattern), (std::set<std::size_t>{3, 12}));
    std::ofstream(pattern) << "12\n3x\n";
    EXPECT_THROW(readHeldOutLines(pattern), std::runtime_error);
    std::ofstream(pattern) << "line\n";
    EXPECT_THROW(readHeldOutLines(pattern), std::runtime_error);
    std::ofstream(pattern) << "0\n";
    EXPECT_THROW(readHeldOutLines(pattern), std::runtime_error);
    std::filesystem::remove(pattern);
}

}  // namespace
}  // namespace translation
