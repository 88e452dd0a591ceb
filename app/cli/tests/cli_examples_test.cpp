// Runs "tavelin-cli examples" in a small program folder: map files made with
// its own "prep en" and a corpus written by the generator's writer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "lexicon/corpus/corpus_builder.h"
#include "lexicon/tests/temp_folder.h"
#include "lexicon/utf16_units.h"

namespace {

using lexicon::testing::TempFolder;
using lexicon::testing::writeBytes;

const std::string kWe = "\xCE\xD2\xC3\xC7", kStudy = "\xD1\xA7\xCF\xB0", kStop = "\xA1\xA3";

class CliExamplesTest : public ::testing::Test {
protected:
    // Builds the map files through the program itself, then the corpus through the library, so a
    // failure of "prep en" stops each test here.
    void SetUp() override {
        // 我 们 学 习 。 and 國 -> 国
        writeBytes(folder / "sample/all_ansi.txt", kWe + kStudy + kStop + "\x87\xF8\xB9\xFA");
        // The code points follow the GBK characters of all_ansi.txt one for one, after a leading
        // byte order mark.
        writeBytes(folder / "sample/all_unicode.txt",
                   lexicon::bytesOf({0xFEFF, 0x6211, 0x4EEC, 0x5B66, 0x4E60, 0x3002, 0x570B, 0x56FD}));
        writeBytes(folder / "sample/all_traditional_unicode.txt", lexicon::bytesOf({0xFEFF, 0x570B}));
        writeBytes(folder / "sample/all_traditional2simple_unicode.txt", lexicon::bytesOf({0xFEFF, 0x56FD}));
        // Must exist before the loop, because "prep en" writes its results into data/.
        std::filesystem::create_directories(folder / "data");
        for (const char* list : {"all_ansi.txt", "all_unicode.txt", "all_traditional_unicode.txt",
                                 "all_traditional2simple_unicode.txt"})
            ASSERT_EQ(run(std::string("prep en ") + list).first, 0) << list;
        lexicon::ExampleCorpusBuilder builder;
        // 学习 is in the first and third sentences and 我们 in the first and second; the tests below
        // rest on this spread.
        builder.addSentence({kWe, kStudy, kStop}, {"We", "study", "."});
        builder.addSentence({kWe, kStop}, {"(", "Us", ")"});
        builder.addSentence({kStudy}, {"Study", "!"});
        ASSERT_TRUE(builder.write(folder / "data"));
    }

    // The arguments go to the shell as they are, so a word with a space, or an empty one, needs
    // its own quotes. Standard error is dropped, and a program that did not exit normally gives
    // status -1.
    std::pair<int, std::string> run(const std::string& arguments) {
        std::string command = "cd '" + folder.path().string() + "' && '" TAVELIN_CLI "' --data . " + arguments + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char block[4096];
        // Reads until the program closes its output; pclose then collects its status.
        for (std::size_t got; (got = fread(block, 1, sizeof block, pipe)) > 0;) output.append(block, got);
        int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    TempFolder folder;
};

TEST_F(CliExamplesTest, PrintsChineseThenEnglishInPageOrder) {
    // The third sentence is expected before the first, so the order is not that of adding.
    EXPECT_EQ(run("examples 学习"), std::make_pair(0, std::string("学习\nStudy !\n我们 学习 。\nWe study .\n")));
    // The second sentence also holds 我们, but with its English in brackets it is not expected among
    // the examples.
    EXPECT_EQ(run("examples 我们"), std::make_pair(0, std::string("我们 学习 。\nWe study .\n")));
}

TEST_F(CliExamplesTest, WordWithoutExamplesSaysSo) {
    // 学 is only part of a corpus word, 国 is in the maps but in no sentence, and 我们学习 runs over two
    // words, so only whole corpus words match. The message is expected on standard output, as
    // run() discards the other stream.
    for (const char* word : {"学", "国", "我们学习", "'我们 学习'", "''"})
        EXPECT_EQ(run(std::string("examples ") + word), std::make_pair(1, std::string("No example sentences found\n")))
            << word;
}

}  // namespace
