// sirvan-cli: one output line per input line, pieces as the program sends them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model_fixture.h"

namespace sirvan::test {
namespace {

// sirvan-cli on the input, its output and messages left in out.txt and
// err.txt; the exit code.
int Cli(const TempFolder& folder, const std::string& gbkInput) {
    folder.WriteBytes("in.txt", gbkInput);
    // Output and messages go to separate files, so a complaint about a missing model cannot turn
    // up among the result lines.
    const std::string command = std::string(SIRVAN_CLI) + " --folder " + folder.Path().string() + " --library " +
                                SIRVAN_LIBRARY + " < " + folder.File("in.txt").string() + " > " +
                                folder.File("out.txt").string() + " 2> " + folder.File("err.txt").string();
    // std::system returns a wait status, from which the macro takes the exit code.
    return WEXITSTATUS(std::system(command.c_str()));
}

std::string Messages(const TempFolder& folder) {
    std::ifstream err(folder.File("err.txt"));
    return std::string((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
}

std::vector<std::string> RunCli(const TempFolder& folder, const std::string& gbkInput) {
    // A failing exit code is recorded, but the output is still read, so the test also shows which
    // lines came out.
    EXPECT_EQ(Cli(folder, gbkInput), 0);
    std::ifstream out(folder.File("out.txt"), std::ios::binary);
    std::vector<std::string> lines;
    // Empty lines are kept, since the tests count one output line for each input line.
    for (std::string line; std::getline(out, line);) lines.push_back(Utf8(line));
    return lines;
}

TEST(SirvanCli, OneLinePerInputLine) {
    // The folder holds no models, so Chinese characters come out singly as xx, while numbers and
    // punctuation still get m and w.
    TempFolder folder;
    std::string longLine;
    for (int k = 0; k < 300; ++k) longLine += "中";
    // The four lines cover two clauses, an empty line, a CRLF ending whose carriage return must
    // not reach the output, and a line of 300 characters. In the third, the dot inside 3.5 belongs
    // to the number, but the one after 好 is punctuation.
    const auto lines = RunCli(folder, Gbk("中国，你好\n\n3.5好.你\r\n" + longLine + "\n"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "中/xx 国/xx ，/w 你/xx 好/xx");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "3.5/m 好/xx ./w 你/xx");
    std::string expected;
    // The line is longer than one chunk, yet its pieces must come back joined by single spaces on
    // one line.
    for (int k = 0; k < 300; ++k) expected += (k ? " " : "") + std::string("中/xx");
    EXPECT_EQ(lines[3], expected);
}

TEST(SirvanCli, LongClausesGoInChunksOf130Characters) {
    TempFolder folder;
    const auto lines = RunCli(folder, std::string(200, '1') + "\n");
    ASSERT_EQ(lines.size(), 1u);
    // The cut falls inside the number: 200 digits become 130 and 70, and each part is tagged by
    // itself.
    EXPECT_EQ(lines[0], std::string(130, '1') + "/m " + std::string(70, '1') + "/m");
}

TEST(SirvanCli, UsesTheModelsOfItsFolder) {
    TempFolder folder;
    ModelTables tables;
    // Without this entry the two characters would come out apart, as in the first test.
    tables.core = {{"中国", "ns", 50}};
    WriteModels(folder.Path(), tables);
    EXPECT_EQ(RunCli(folder, Gbk("中国\n")), (std::vector<std::string>{"中国/ns"}));
}

TEST(SirvanCli, RefusesDamagedModelsAndNamesMissingOnes) {
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中国", "ns", 50}};
    WriteModels(folder.Path(), tables);
    // A missing model is only a warning: the run goes on with an empty one and exits with 0.
    EXPECT_EQ(Cli(folder, Gbk("中国\n")), 0);
    EXPECT_NE(Messages(folder).find("sirvan-cli: data/BigramCi.dct: cannot be read; its model is empty\n"),
              std::string::npos)
        << Messages(folder);

    // 100 bytes hold 25 row counts of four bytes. Rows 0 to 24 are empty and read well, so the
    // file ends in row 25.
    std::filesystem::resize_file(folder.File("data/Ci.dct"), 100);
    // Unlike a missing file, a damaged one stops the program, with exit code 3.
    EXPECT_EQ(Cli(folder, Gbk("中国\n")), 3);
    EXPECT_NE(Messages(folder).find("sirvan-cli: data/Ci.dct: ends in row 25 (file of 100 bytes)\n"), std::string::npos)
        << Messages(folder);
}

}  // namespace
}  // namespace sirvan::test
