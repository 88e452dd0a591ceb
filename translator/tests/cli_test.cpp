// qelto-cli run as the translation-model tools run it: copied with
// libqelto.so into a folder that holds data/.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "test_folder.h"

namespace qelto {
namespace {

namespace fs = std::filesystem;

// output holds standard output and standard error together; status is the exit code, or -1 when
// the program did not exit by itself, for example when a signal ended it.
struct CliRun {
    int status;
    std::string output;
};

// input must not hold a single quote.
CliRun runCli(const fs::path& folder, const std::string& input) {
    // The input is the format of the shell's printf, so "\\n" and "\\304" in the C++ text reach
    // the program as a line feed and the byte 0xC4. A percent sign would start a conversion.
    const std::string command = "printf '" + input + "' | '" + (folder / "qelto-cli").string() + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class QeltoCli : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(QELTO_CLI_PATH, folder.path() / "qelto-cli");
        fs::copy_file(QELTO_LIBRARY_PATH, folder.path() / "libqelto.so");
    }
    testing::TestFolder folder;
};

TEST_F(QeltoCli, TranslatesEveryLineFromTheDataBesideIt) {
    folder.write("data/EN.lm", "\\data\\\n\\1-grams:\n-1\tx\n-1\ty\n\\end\\\n");
    folder.write("data/phrase-table.0-0", "a ||| x ||| 1 1 1 1 1\nb c ||| y ||| 1 1 1 1 1\n");
    // Five lines go in and five come out, blank ones as empty lines. A code is the first token's
    // index times 100 plus the last one's, so "b c" at tokens 1 and 2 gives 102.
    const CliRun run = runCli(folder.path(), "a\\n\\na q\\r\\n\\304\\343 b c\\n \\t \\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, " || 0 ::  x\n\n || 0 ::  x || 101 ::  q\n || 0 ::  \xC4\xE3 || 102 ::  y\n\n");
}

TEST_F(QeltoCli, MissingModelsAreReportedWithoutLoading) {
    const CliRun run = runCli(folder.path(), "a\\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("data/phrase-table.0-0\ndata/EN.lm\n"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qelto
