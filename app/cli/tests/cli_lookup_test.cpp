// Runs tavelin-cli in a small program folder: map files made with its own
// "prep en", and a fixture dictionary built on first lookup.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "lexicon/tests/temp_folder.h"
#include "lexicon/utf16_units.h"

namespace {

using lexicon::testing::readBytes;
using lexicon::testing::TempFolder;
using lexicon::testing::writeBytes;

// The two output streams are kept apart so that a test can tell answers from problems. status is
// -1 when the program did not exit normally.
struct CliRun {
    int status;
    std::string output;
    std::string errors;
};

class CliLookupTest : public ::testing::Test {
protected:
    // Prepares the maps and the dictionary's source text but runs no lookup, so each test starts
    // without a built dictionary store.
    void SetUp() override {
        // 你 好 中 国 國 华 華 and the tone letters ǐ ǎ ō ó ò
        writeBytes(folder / "sample/all_ansi.txt",
                   "\xC4\xE3\xBA\xC3\xD6\xD0\xB9\xFA\x87\xF8\xBB\xAA\xC8\x41\xA8\xAB\xA8\xA3\xA8\xAD\xA8\xAE\xA8\xB0");
        // After the byte order mark come twelve code points, in the order of the twelve GBK
        // characters above; a shift by one would map every later character wrongly.
        writeBytes(folder / "sample/all_unicode.txt",
                   lexicon::bytesOf({0xFEFF, 0x4F60, 0x597D, 0x4E2D, 0x56FD, 0x570B, 0x534E, 0x83EF, 0x01D0, 0x01CE,
                                     0x014D, 0x00F3, 0x00F2}));
        // Only 國 gets a simplified partner, 国. 華 is in the maps but in neither of these two lists.
        writeBytes(folder / "sample/all_traditional_unicode.txt", lexicon::bytesOf({0xFEFF, 0x570B}));
        writeBytes(folder / "sample/all_traditional2simple_unicode.txt", lexicon::bytesOf({0xFEFF, 0x56FD}));
        std::filesystem::create_directories(folder / "data");
        for (const char* list : {"all_ansi.txt", "all_unicode.txt", "all_traditional_unicode.txt",
                                 "all_traditional2simple_unicode.txt"})
            ASSERT_EQ(run(std::string("prep en ") + list).status, 0) << list;
        // 中国 has two entries that differ in tone and in traditional form: 中國 for zhong1 and 中国 for
        // zhong4. The search cases use both differences to pick one entry.
        writeBytes(folder / "sample/cedict.txt",
                   "\xC4\xE3\xBA\xC3||| [ni3 hao3] @@ /hello/hi/ @@ \xC4\xE3\xBA\xC3 @@ \xC4\xE3\xBA\xC3 ||| 999\n"
                   "\xD6\xD0\xB9\xFA||| [Zhong1 guo2] @@ /China/ @@ \xD6\xD0\xB9\xFA @@ \xD6\xD0\x87\xF8 ||| 999\n"
                   "\xD6\xD0\xB9\xFA||| [zhong4 guo2] @@ /(old) the Central States/ @@ \xD6\xD0\xB9\xFA @@ "
                   "\xD6\xD0\xB9\xFA ||| 999\n");
    }

    // Starts the program inside the folder, so "--data ." means this folder and relative names
    // resolve in it.
    CliRun run(const std::string& arguments) {
        return runCommand("cd '" + folder.path().string() + "' && '" TAVELIN_CLI "' --data . " + arguments);
    }

    // From a folder without data/, with the data folder given by the arguments or the environment.
    CliRun runElsewhere(const std::string& environment, const std::string& arguments) {
        // The environment text stands directly before the program, so the shell sets the variable
        // for that one process. An empty text leaves only spaces there.
        return runCommand("cd '" + (folder / "sample").string() + "' && " + environment + " '" TAVELIN_CLI "' " +
                          arguments);
    }

    // popen hands back one stream only, so standard error goes to a file. Its path is absolute
    // because the command line changes folder before the program starts.
    CliRun runCommand(const std::string& commandLine) {
        const std::string errors = (folder.path() / "errors.txt").string();
        std::string command = commandLine + " 2>'" + errors + "'";
        FILE* pipe = popen(command.c_str(), "r");
        CliRun result{-1, {}, {}};
        char block[4096];
        for (std::size_t got; (got = fread(block, 1, sizeof block, pipe)) > 0;) result.output.append(block, got);
        int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after pclose has waited for the program, when everything it wrote is in the
        // file.
        std::ifstream in(errors, std::ios::binary);
        result.errors.assign(std::istreambuf_iterator<char>(in), {});
        return result;
    }

    TempFolder folder;
};

TEST_F(CliLookupTest, PrintsEveryEntryWithTonePinyinAndNumberedDefinitions) {
    CliRun hello = run("lookup 你好");
    EXPECT_EQ(hello.status, 0);
    EXPECT_EQ(hello.output, "你好 (你好) nǐ hǎo\n  1. hello\n  2. hi\n");
    // SetUp built no store, so this file can only come from the lookup above.
    EXPECT_TRUE(std::filesystem::exists(folder / "data/ptnidx.dat"));

    CliRun china = run("lookup 中国");
    EXPECT_EQ(china.status, 0);
    // Both entries are printed, each with its own traditional form, and the capital of Zhong1
    // becomes lower case.
    EXPECT_EQ(china.output, "中国 (中國) zhōng guó\n  1. China\n中国 (中国) zhòng guó\n  1. (old) the Central States\n");
}

TEST_F(CliLookupTest, UnknownWordPrintsNothingAndFails) {
    // 你 is only the start of an entry and 你好你 runs past the end of one, so neither a prefix nor a
    // longer word may match. The emoji needs two UTF-16 units and has no place in the fixture
    // maps.
    for (const char* word : {"华", "你", "你好你", "'你😀'", "''"}) {
        CliRun unknown = run(std::string("lookup ") + word);
        EXPECT_EQ(unknown.status, 1) << word;
        EXPECT_EQ(unknown.output, "") << word;
    }
}

TEST_F(CliLookupTest, MissingStoreAndBuildInputIsBadData) {
    // With no store built yet, removing the source text leaves the program nothing to load or
    // build from.
    std::filesystem::remove(folder / "sample/cedict.txt");
    CliRun missing = run("lookup 你好");
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.output, "");
}

TEST_F(CliLookupTest, SearchFindsByPinyinInEveryFormHanziAndEnglish) {
    const std::string hello = "你好 (你好) nǐ hǎo: hello; hi\n";
    const std::string china = "中国 (中國) zhōng guó: China\n";
    struct Case {
        const char* query;
        std::string output;
    };
    // 中國 finds one entry because the zhong4 entry has 中国 as its traditional form too, while 中国
    // finds both. The tone in zhong4guo2 narrows them to one again, and HI shows that English
    // ignores case.
    const Case cases[] = {{"nihao", hello},     {"ni3hao3", hello},      {"'nǐ hǎo'", hello}, {"HI", hello},
                          {"中國", china},
                          {"中国", china + "中国 (中国) zhòng guó: (old) the Central States\n"},
                          {"zhong4guo2", "中国 (中国) zhòng guó: (old) the Central States\n"},
                          {"'central states'", "中国 (中国) zhòng guó: (old) the Central States\n"}};
    for (const Case& c : cases) {
        CliRun found = run(std::string("search ") + c.query);
        EXPECT_EQ(found.status, 0) << c.query;
        EXPECT_EQ(found.output, c.output) << c.query;
    }
    // A tone number on only one of two syllables, a part of an English word, a character without
    // an entry and an empty query are all valid searches that find nothing.
    for (const char* nothing : {"nihao3", "hel", "华", "''"}) EXPECT_EQ(run(std::string("search ") + nothing).status, 1);
    // Leaving the query out is bad usage, unlike the empty query above.
    EXPECT_EQ(run("search").status, 2);
}

TEST_F(CliLookupTest, PrepEnRefusesOtherNames) {
    // sample/cedict.txt does exist, so it is the name that is refused. The tool itself does that,
    // hence 3, while a missing argument or an unknown tool is caught before any tool runs and
    // gives 2.
    EXPECT_EQ(run("prep en cedict.txt").status, 3);
    EXPECT_EQ(run("prep en").status, 2);
    EXPECT_EQ(run("prep nothing").status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/cedict.txt"));
}

// 0 success, 1 nothing found, 2 bad usage or input, 3 bad data; answers on
// standard output, problems on standard error.
TEST_F(CliLookupTest, EveryOutcomeHasItsStatusAndStream) {
    struct Case {
        std::string arguments;
        int status;
        std::string output;  // expected start of standard output
        std::string errors;  // a text standard error must hold; "" for none at all
    };
    // The words found are still printed when another is missing, as "lookup 你好 华" shows with
    // status 1. The shell's printf makes the byte 0xFF, which cannot occur in UTF-8. The last case
    // expects "." to mean the folder the program was started in, sample/, and so names
    // sample/data.
    const Case cases[] = {
        {"--help", 0, "Usage: tavelin-cli", ""},
        {"--version", 0, "tavelin-cli 3", ""},
        {"lookup --help", 0, "Usage: tavelin-cli [--data DIR] lookup", ""},
        {"segment -h", 0, "Usage: tavelin-cli [--data DIR] segment [OPTIONS] [FILE...]", ""},
        {"lookup 你好 华", 1, "你好 (你好) nǐ hǎo\n", "'华' is not in the dictionary"},
        {"lookup \"$(printf '\\377')\"", 2, "", "is not valid UTF-8"},
        {"", 2, "", "Usage: tavelin-cli"},
        {"nothing", 2, "", "unknown command 'nothing'"},
        {"--bogus lookup 你好", 2, "", "--bogus"},
        {"lookup", 2, "", "usage: tavelin-cli lookup WORD..."},
        {"lookup --bogus 你好", 2, "", "Try 'tavelin-cli lookup --help'"},
        {"examples 学 习", 2, "", "usage: tavelin-cli examples WORD"},
        {"--data /nonexistent lookup 你好", 3, "", "/nonexistent"},
        {"lookup --data . 你好", 3, "", "the character maps in " + (folder / "sample/data").string() + " cannot"},
    };
    for (const Case& c : cases) {
        // Every case gets a working --data first, so the cases with a --data of their own also
        // show that the later one wins.
        const CliRun result = runElsewhere("", "--data '" + folder.path().string() + "' " + c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        // Only the start is compared, so help and version texts may go on after it.
        EXPECT_TRUE(result.output.starts_with(c.output)) << c.arguments << ": " << result.output;
        if (c.errors.empty())
            EXPECT_EQ(result.errors, "") << c.arguments;
        else
            EXPECT_NE(result.errors.find(c.errors), std::string::npos) << c.arguments << ": " << result.errors;
    }
}

TEST_F(CliLookupTest, DataFolderIsGivenByOptionOrEnvironmentFromAnyFolder) {
    const std::string data = folder.path().string();
    // The folder may be named itself or by its data/ subfolder, and the option may stand before or
    // after the command. In the last case the option must win over the environment, whose folder
    // does not exist.
    const std::pair<std::string, std::string> ways[] = {
        {"", "--data '" + data + "' lookup 你好"},
        {"", "--data '" + data + "/data' lookup 你好"},
        {"TAVELIN_DATA='" + data + "'", "lookup 你好"},
        {"", "lookup --data '" + data + "' 你好"},
        {"TAVELIN_DATA=/nonexistent", "--data '" + data + "' lookup 你好"},
    };
    for (const auto& [environment, arguments] : ways) {
        const CliRun result = runElsewhere(environment, arguments);
        EXPECT_EQ(result.status, 0) << environment << arguments << ": " << result.errors;
        EXPECT_EQ(result.output, "你好 (你好) nǐ hǎo\n  1. hello\n  2. hi\n") << environment << arguments;
    }
}

}  // namespace
