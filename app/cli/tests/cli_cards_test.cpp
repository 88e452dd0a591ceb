// Runs "tavelin-cli export" and "import" in a small program folder with a
// fixture dictionary, HSK list and example corpus, on list folders of the test's own.
#include <gtest/gtest.h>

#include "cli_program_folder.h"
#include "lexicon/corpus/corpus_builder.h"

namespace {

using cli::testing::CliProgramFolder;
using lexicon::testing::readBytes;
using lexicon::testing::writeBytes;

// 学 习 你 好 學 習 我 们 。 中 国 國 é í ǐ ǎ in GBK
const std::string kCharacters =
    "\xD1\xA7\xCF\xB0\xC4\xE3\xBA\xC3\x8C\x57\xC1\x95\xCE\xD2\xC3\xC7\xA1\xA3\xD6\xD0\xB9\xFA\x87\xF8"
    "\xA8\xA6\xA8\xAA\xA8\xAB\xA8\xA3";
const std::string kStudy = "\xD1\xA7\xCF\xB0", kHello = "\xC4\xE3\xBA\xC3", kStudyTraditional = "\x8C\x57\xC1\x95",
                  kWe = "\xCE\xD2\xC3\xC7", kStop = "\xA1\xA3";
// Ends every word line of a list file, in the fixtures and in the list that import writes back.
const std::string kWordEnd = "\r\r\n";

// Every test starts from the same folder: 学习 and 你好 to learn, 中国 known, and one example sentence.
class CliCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 16 code points follow kCharacters in order. The last two lists pair by position, so
        // 0x5B78 (學) becomes 0x5B66 (学).
        program.writeMaps(kCharacters,
                          {0x5B66, 0x4E60, 0x4F60, 0x597D, 0x5B78, 0x7FD2, 0x6211, 0x4EEC, 0x3002, 0x4E2D, 0x56FD,
                           0x570B, 0x00E9, 0x00ED, 0x01D0, 0x01CE},
                          {0x5B78, 0x7FD2, 0x570B}, {0x5B66, 0x4E60, 0x56FD});
        // 中国 has no line here on purpose: its card shows what export prints for a word the
        // dictionary lacks.
        writeBytes(program / "sample/cedict.txt",
                   kStudy + "||| [xue2 xi2] @@ /to learn/to study/ @@ " + kStudy + " @@ " + kStudyTraditional +
                       " ||| 999\n" + kHello + "||| [ni3 hao3] @@ /hello/hi/ @@ " + kHello + " @@ " + kHello +
                       " ||| 999\n");
        // 你好 stands under no level, so the level field of its card is expected to be empty.
        writeBytes(program / "data/HskAll.txt", "***HSK1\n学习\n***HSK2\n");
        lexicon::ExampleCorpusBuilder corpus;
        corpus.addSentence({kWe, kStudy, kStop}, {"We", "study", "."});
        ASSERT_TRUE(corpus.write(program / "data"));
        writeBytes(program / "lists/ToLearn.txt", "\xEF\xBB\xBF" "学习" + kWordEnd + "你好" + kWordEnd);
        writeBytes(program / "lists/known.txt", "\xEF\xBB\xBF" "中国" + kWordEnd);
    }

    CliProgramFolder program;
};

TEST_F(CliCardsTest, ExportPrintsOneCardPerToLearnWord) {
    const auto cards = program.run("export --lists lists");
    EXPECT_EQ(cards.status, 0);
    // 学习 comes first in ToLearn.txt, yet 你好 is expected first, in line with its lower GBK bytes:
    // C4 E3 against D1 A7.
    EXPECT_EQ(cards.output,
              "你好\tnǐ hǎo\thello; hi\t\t\n"
              "学习\txué xí\tto learn; to study\t1\t我们学习。 We study.\n");
    const auto pleco = program.run("export --format pleco --lists lists");
    EXPECT_EQ(pleco.status, 0);
    // The traditional form appears in brackets only where it differs from the simplified one, so
    // 你好 has none.
    EXPECT_EQ(pleco.output,
              "你好\tnǐ hǎo\thello; hi\n"
              "学习[學習]\txué xí\tto learn; to study (HSK 1) Example: 我们学习。 We study.\n");
    EXPECT_EQ(program.run("export --known --lists lists").output, "中国\t\t\t\t\n");
}

TEST_F(CliCardsTest, ExportReadsWithoutWriting) {
    std::filesystem::create_directories(program / "empty");
    // An existing folder without lists is nothing found (1), a missing folder is bad input (2),
    // and neither may be created or filled by the command.
    EXPECT_EQ(program.run("export --lists empty").status, 1);
    EXPECT_TRUE(std::filesystem::is_empty(program / "empty"));
    EXPECT_EQ(program.run("export --lists missing").status, 2);
    EXPECT_FALSE(std::filesystem::exists(program / "missing"));
}

TEST_F(CliCardsTest, ImportMergesAnExportIntoTheToLearnList) {
    writeBytes(program / "more/ToLearn.txt", "\xEF\xBB\xBF" "你好" + kWordEnd);
    writeBytes(program / "more/known.txt", "\xEF\xBB\xBF" "学习" + kWordEnd);
    // Four words reach the import: 你好 is already in more/ToLearn.txt, 学习 is in more/known.txt, 學習
    // simplifies to 学习 and is not counted again, and 中國 is added as 中国. That gives the counts 1, 1
    // and 1, with the line starting with // counted nowhere.
    writeBytes(program / "cards.txt", program.run("export --lists lists").output + "學習\n//Pleco category\n中國\t\t\n");
    const auto imported = program.run("import cards.txt --lists more");
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.output, "1 words added to the to-learn list, 1 already there, 1 known and left out\n");
    // The rewritten list is expected without the byte order mark it had before.
    EXPECT_EQ(readBytes(program / "more/ToLearn.txt"), "你好" + kWordEnd + "中国" + kWordEnd);  // in GBK order
    // The mark is still there, which shows that the known list was not rewritten.
    EXPECT_EQ(readBytes(program / "more/known.txt"), "\xEF\xBB\xBF" "学习" + kWordEnd);
}

TEST_F(CliCardsTest, BadUsageAndUnreadableFilesFail) {
    for (const char* arguments : {"export --format csv --lists lists", "export --lists", "export extra --lists lists",
                                  "import", "import a b", "import cards.txt --lists"})
        EXPECT_EQ(program.run(arguments).status, 2) << arguments;
    EXPECT_EQ(program.run("import no-such-file --lists lists").status, 2);
    // This file can be read but holds no word, hence status 1, where the file that cannot be
    // opened gives 2.
    writeBytes(program / "nothing.txt", "#separator:tab\n\n");
    EXPECT_EQ(program.run("import nothing.txt --lists lists").status, 1);
}

}  // namespace
