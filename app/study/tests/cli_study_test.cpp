#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "study_fixture.h"

namespace study::testing {
namespace {

class CliStudyTest : public StudyFixture {
protected:
    // Loading here matters for the model files it leaves in data/, which the program started by
    // Run reads. An empty message list shows that they also load in this process.
    CliStudyTest() { EXPECT_TRUE(LoadWithEngines().empty()); }

    // Standard output of tavelin-cli run in the fixture folder with this input.
    std::string Run(const std::string& arguments, const std::string& input) {
        // The input goes through a file, so newlines, quotes and bytes such as \xff reach the
        // program without the shell interpreting them.
        lexicon::testing::writeBytes("./input.txt", input);
        // The arguments are not quoted, so the shell splits them into words and a test can pass
        // options and file names in one string. Standard error goes to errors.txt, which the shell
        // empties at each run.
        std::string command = std::string(TAVELIN_CLI) + " --data . " + arguments + " < input.txt 2> errors.txt";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[256];
        while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        // pclose waits for the program to end, so errors.txt is complete once Run returns. It
        // comes after the reading loop has seen the end of the output, or the program could still
        // be writing to a closed pipe.
        const int waited = pclose(pipe);
        // A process that did not exit normally gives -1, which no exit code from 0 to 255 can
        // equal.
        status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
        return output;
    }

    int status = -1;
};

TEST_F(CliStudyTest, StudyPrintsEveryClauseWithItsWords) {
    // The ten words are four for each half of the first line, marks included, and two for 你好 and
    // 吗. Level 1 has six of them (我, 来, 了 twice, 他, 你好) and level 2 has 走; 吗 and the marks count
    // in the total but in no level. The segmenter knows 你好吗 as one word, but the dictionary does
    // not, so study splits it.
    EXPECT_EQ(Run("study", "我来了，他走了。\n你好吗"),
              "0\t1\t-\t我/r 来/v 了/y ，/\n"
              "1\t0\tE\t他/r 走/v 了/y 。/\n"
              "2\t2\tEP\t你好/by cedict 吗/\n"
              "words 10, by HSK level 1-6: 6 1 0 0 0 0\n");
    EXPECT_EQ(status, 0);
}

TEST_F(CliStudyTest, GlossLineFollowsItsClause) {
    // The segmenter gives ten single characters here and the dictionary joins them again, hence
    // one word. It is in no HSK list, so the levels stay at zero.
    EXPECT_EQ(Run("study --gloss", "甲乙丙丁戊己庚辛壬癸"),
              "0\t1\tE\t甲乙丙丁戊己庚辛壬癸/by cedict\n"
              "\tgloss: heavenly-stems\n"
              "words 1, by HSK level 1-6: 0 0 0 0 0 0\n");
}

TEST_F(CliStudyTest, TranslateGivesOneEnglishLinePerInputLine) {
    // The carriage return is dropped and the empty line stays, so output lines match input lines
    // one to one. 天 has no phrase pair; "day" is its meaning in the dictionary.
    EXPECT_EQ(Run("translate", "他很好\r\n\n三个人，北京天\n"), "He is very good\n\nThree people, Beijing day\n");
    EXPECT_EQ(status, 0);
}

// More lines than one batch, answered on several threads, come back in
// their order, each as one thread alone answers it.
TEST_F(CliStudyTest, SeveralThreadsKeepTheOrderOfTheLines) {
    struct Case {
        std::string command;
        std::size_t lines;  // more than the subcommand's batch
    };
    const std::vector<Case> cases = {{"translate", 1200}, {"segment --tags", 2500}};
    const std::vector<std::string> lines = {"他很好", "", "三个人，北京天", "我来了，他走了。", "😀", "你好吗"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<std::string> alone;
        for (const std::string& line : lines) alone.push_back(Run(c.command + " --threads 1", line + "\n"));
        std::string input, expected;
        for (std::size_t i = 0; i < c.lines; ++i) {
            input += lines[(i * 5) % lines.size()] + "\n";
            expected += alone[(i * 5) % lines.size()];
        }
        EXPECT_EQ(Run(c.command + " --threads 4", input), expected);
        EXPECT_EQ(status, 0);
        for (const char* threads : {"0", "x", "3x", "1000"}) {
            EXPECT_EQ(Run(c.command + " --threads " + threads, "他很好\n"), "") << threads;
            EXPECT_EQ(status, 2) << threads;
        }
    }
}

TEST_F(CliStudyTest, SegmentCutsClausesAndKeepsEveryCharacter) {
    // 你好吗 stays whole here, while study cuts it in two: segment shows the segmenter's own words.
    // The last line gets a newline although the input has none.
    EXPECT_EQ(Run("segment", "我来了，他走了。\n\n你好吗"), "我 来 了 ， 他 走 了 。\n\n你好吗\n");
    EXPECT_EQ(Run("segment --tags", "我来了，他走了。"), "我/r 来/v 了/y ，/w 他/r 走/v 了/y 。/w\n");
    EXPECT_EQ(status, 0);
}

// Characters without a GBK code come out of every command as they went in.
TEST_F(CliStudyTest, CharactersWithoutCodeAreKeptByEveryCommand) {
    struct Case {
        const char* arguments;
        const char* input;
        const char* output;
    };
    // Neighbouring characters without a code form one word, tagged nx where tags are printed. In
    // the study case the four words include 😀, which has no level: 他 and 了 are level 1, 走 is level
    // 2.
    const Case cases[] = {
        {"segment", "我来了😀，他走了。\nمرحبا\n", "我 来 了 😀 ， 他 走 了 。\nمرحبا\n"},
        {"segment --tags", "他😀😀走了", "他/r 😀😀/nx 走/v 了/y\n"},
        {"study", "他走了😀", "0\t1\tE\t他/r 走/v 了/y 😀/nx\nwords 4, by HSK level 1-6: 2 1 0 0 0 0\n"},
        {"translate", "他很好😀\nمرحبا\n😀\n", "He is very good 😀\nمرحبا\n😀\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments, c.input), c.output) << c.arguments << ": " << c.input;
        EXPECT_EQ(status, 0) << c.arguments;
    }
}

// Each of them once went through the translator's search, taking minutes for such a line.
TEST_F(CliStudyTest, ALongLineOfCharactersWithoutCodeComesBackWhole) {
    // 100,000 characters of four bytes each make one unbroken line of 400,000 bytes. The test
    // searches for it in the output, because some commands print columns or codes around it.
    std::string line;
    for (int i = 0; i < 100'000; ++i) line += "😀";
    for (const char* command : {"segment", "study", "translate", "decode"}) {
        const std::string output = Run(command, line + "\n");
        EXPECT_NE(output.find(line), std::string::npos) << command;
        EXPECT_EQ(status, 0) << command;
    }
}

TEST_F(CliStudyTest, SegmentSendsLongClausesInChunks) {
    // One clause of 200 characters is more than one call of the segmenter may take.
    std::string text;
    for (int i = 0; i < 200; ++i) text += "我";
    const std::string words = Run("segment", text + "\n");
    std::size_t count = 0;
    // Stepping one byte on from a match is enough, since the later bytes of a UTF-8 character
    // never look like its first byte. A count of exactly 200 shows that nothing is lost or
    // repeated where two chunks meet.
    for (std::size_t at = words.find("我"); at != std::string::npos; at = words.find("我", at + 1)) ++count;
    EXPECT_EQ(count, 200u);
}

TEST_F(CliStudyTest, DecodeShowsTheEnginesResultForTokensAsGiven) {
    // The tokens 很 and 好 match one phrase pair and come out as one phrase. 天 has none and stays
    // Chinese, where translate would use the dictionary. The bad third line leaves an empty line,
    // and the two before it are still printed.
    EXPECT_EQ(Run("decode", "他 很 好\n天\n\xff\n"),
              " || 0 ::  he || 102 ::  is very good\n"
              " || 0 ::  天\n"
              "\n");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(lexicon::testing::readBytes("errors.txt"), "tavelin-cli decode: line 3 is not valid UTF-8\n");
}

// Output lines stay beside their input lines; the status tells of the bad one.
TEST_F(CliStudyTest, LineThatIsNotUtf8IsBadInput) {
    for (const char* command : {"segment", "translate"}) {
        // The second line's text depends on the command, so only the first byte is compared: the
        // newline that stands for the bad line.
        EXPECT_EQ(Run(command, "\xff\n天\n").substr(0, 1), "\n") << command;
        EXPECT_EQ(status, 2) << command;
        EXPECT_EQ(lexicon::testing::readBytes("errors.txt"),
                  std::string("tavelin-cli ") + command + ": line 1 is not valid UTF-8\n");
    }
    // Unlike the two commands above, study prints nothing at all for such input, not even the line
    // of totals.
    EXPECT_EQ(Run("study", "\xff\n"), "");
    EXPECT_EQ(status, 2);
}

TEST_F(CliStudyTest, FilesAreReadInTurnWithStandardInputForDash) {
    lexicon::testing::writeBytes("./first.txt", "我来了\n");
    lexicon::testing::writeBytes("./second.txt", "\xff\n他走了");
    EXPECT_EQ(Run("segment first.txt - second.txt", "你好吗\n"), "我 来 了\n你好吗\n\n他 走 了\n");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(lexicon::testing::readBytes("errors.txt"), "tavelin-cli segment: second.txt, line 1 is not valid UTF-8\n");
    EXPECT_EQ(Run("study first.txt", ""), "0\t1\tE\t我/r 来/v 了/y\nwords 3, by HSK level 1-6: 3 0 0 0 0 0\n");
    EXPECT_EQ(status, 0);
    // The file before the unreadable one is still translated. 我 has no phrase pair, so "Me" comes
    // from the dictionary, and 来 了 is the pair for "came".
    EXPECT_EQ(Run("translate first.txt missing.txt", ""), "Me came\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(lexicon::testing::readBytes("errors.txt").find("cannot read missing.txt"), std::string::npos);
}

// As in the other commands, such characters are words of their own that the
// engine never sees; the engine's codes count them.
TEST_F(CliStudyTest, DecodeKeepsCharactersWithoutCodeAsTokensOfTheirOwn) {
    // In the third line 😀 touches 他 without a space and is still cut off as a token of its own. In
    // the second it stands before 很 好, which still matches as a pair.
    EXPECT_EQ(Run("decode", "他 很 好\n他 😀 很 好\n他😀\nمرحبا 天\n"),
              " || 0 ::  he || 102 ::  is very good\n"
              " || 0 ::  he || 101 ::  😀 || 203 ::  is very good\n"
              " || 0 ::  he || 101 ::  😀\n"
              " || 0 ::  مرحبا || 101 ::  天\n");
    EXPECT_EQ(status, 0);
}

// A model that is there but damaged switches translation off with the file named.
TEST_F(CliStudyTest, TranslateAndDecodeRefuseADamagedLanguageModel) {
    // This replaces the good model written by the constructor. The row "-1" has a probability but
    // no word.
    lexicon::testing::writeBytes("data/EN.lm", "\\data\\\n\\1-grams:\n-1\tx\n-1\n\\end\\\n");
    for (const char* command : {"translate", "decode"}) {
        EXPECT_EQ(Run(command, "他 很 好\n"), "") << command;
        EXPECT_EQ(status, 3) << command;
        const std::string errors = lexicon::testing::readBytes("errors.txt");
        // The reason after the file name is the engine's own text, so just the part before it is
        // compared.
        EXPECT_NE(errors.find(std::string("tavelin-cli ") + command + ": data/EN.lm: "), std::string::npos) << errors;
    }
}

// Without checksums a damaged candidate list is found only by a lookup; the
// translator then answers nothing, which must not pass for success.
TEST_F(CliStudyTest, TranslateAndDecodeFailWhenTheTableIsFoundDamagedWhileTranslating) {
    const std::string everyWord = "三个人，他很好，北京的学，他来了";
    ASSERT_EQ(Run("translate", everyWord + "\n").empty(), false);  // builds the binary table
    for (const char* file : {"srcidx.dat", "srctree.dat", "tgt.dat", "srcvoc.dat", "tgtvoc.dat"})
        std::filesystem::remove(std::string("data/") + file + ".sum");
    std::string target = lexicon::testing::readBytes("data/tgt.dat");
    target.replace(0, 4, "\xFF\xFF\x00\x00");  // the candidate count of the first list
    lexicon::testing::writeBytes("data/tgt.dat", target);
    for (const char* command : {"translate", "decode"}) {
        Run(command, std::string(command) == "decode" ? "三 个 人 他 很 好 北京 的 学 他 来 了\n" : everyWord + "\n");
        EXPECT_EQ(status, 3) << command;
        const std::string errors = lexicon::testing::readBytes("errors.txt");
        EXPECT_NE(errors.find("the phrase table was found damaged while translating"), std::string::npos) << errors;
    }
}

TEST_F(CliStudyTest, TranslateWithoutLanguageModelFails) {
    // The model was still there when the constructor loaded it. The program starts afterwards and
    // looks at the disk afresh.
    std::filesystem::remove("data/EN.lm");
    EXPECT_EQ(Run("translate", "他很好\n"), "");
    EXPECT_EQ(status, 3);
    EXPECT_EQ(lexicon::testing::readBytes("errors.txt"), "tavelin-cli translate: Couldn't find data/EN.lm\n");
}

}  // namespace
}  // namespace study::testing
