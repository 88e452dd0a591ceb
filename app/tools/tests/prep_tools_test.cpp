/*
 * Runs the tools in a temporary folder used as the program folder, with sample and data created
 * before each test. Inputs are written as raw bytes, and outputs are read back and compared by
 * size, bytes or units, so byte order is covered too. Several failure cases also look at the
 * folder afterwards, because a tool that gives false there must leave no output behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/tools/archive_packing.h"
#include "app/tools/code_lists.h"
#include "app/tools/scramble_list.h"
#include "app/tools/traditional_to_simplified.h"
#include "lexicon/map_file.h"
#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/tests/reporter_capture.h"
#include "lexicon/tests/temp_folder.h"
#include "lexicon/utf16_units.h"

namespace prep {
namespace {

using lexicon::testing::readBytes;
using lexicon::testing::TempFolder;
using lexicon::testing::writeBytes;

class PrepToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "sample");
        std::filesystem::create_directories(folder / "data");
    }
    TempFolder folder;
};

TEST_F(PrepToolsTest, GbkGenWritesEveryTwoByteCode) {
    ASSERT_TRUE(gbkGenerate(folder.path()));
    std::string bytes = readBytes(folder / "sample/all_ansi.txt");
    // 126 leads times 191 trails times 2 bytes is 48132; the trail 0x7F is counted too.
    ASSERT_EQ(bytes.size(), 48132u);
    EXPECT_EQ(bytes.substr(0, 6), "\x81\x40\x81\x41\x81\x42");
    // Each lead fills 191 codes, so code 191, counted from 0, is the first of lead 0x82.
    EXPECT_EQ(bytes.substr(191 * 2, 2), "\x82\x40");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFE\xFE");
}

TEST_F(PrepToolsTest, TraGenReportsAndWritesTheTraditionalRegion) {
    lexicon::testing::ReporterCapture reporter;
    ASSERT_TRUE(traditionalGenerate(folder.path()));
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"traditional_generate"});
    std::string bytes = readBytes(folder / "sample/all_traditional.txt");
    // Three blocks of 3104, 3008 and 9118 codes, 30460 bytes in all; the checks below look at the
    // start of the first two and the end of the last.
    ASSERT_EQ(bytes.size(), 2u * (32 * 97 + 32 * 94 + 94 * 97));
    EXPECT_EQ(bytes.substr(0, 2), "\x81\x40");
    EXPECT_EQ(bytes.substr(2 * 32 * 97, 2), "\x81\xA1");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFE\xA0");
}

TEST_F(PrepToolsTest, GeneratorsWithoutSampleFolderFail) {
    // This remove takes only an empty folder, which sample still is here.
    std::filesystem::remove(folder / "sample");
    EXPECT_FALSE(gbkGenerate(folder.path()));
}

TEST_F(PrepToolsTest, EnScramblesEachListIntoItsMapFile) {
    const std::vector<std::uint16_t> units{0xFEFF, 0x4E2D, 0x0041, 0xFFFD};
    for (const char* name : {"all_ansi.txt", "all_unicode.txt", "all_traditional_unicode.txt",
                             "all_traditional2simple_unicode.txt"}) {
        writeBytes(folder / "sample" / name, lexicon::bytesOf(units) + "\x01");  // odd last byte is dropped
        ASSERT_TRUE(scrambleList(name, folder.path())) << name;
        std::filesystem::path map = folder / "data" / *mapFileFor(name);
        EXPECT_EQ(readBytes(map).size(), units.size() * 2) << name;
        // The byte-order mark must not survive as FF FE, which shows that the first unit is
        // scrambled like the rest.
        EXPECT_NE(readBytes(map).substr(0, 2), "\xFF\xFE") << name;
        // Reading back through readMapFile shows that writer and reader agree on the scrambling,
        // and that the mark is kept as a unit.
        EXPECT_EQ(lexicon::readMapFile(map, false), units) << name;
    }
}

TEST_F(PrepToolsTest, EnWithAForeignNameWritesNothing) {
    writeBytes(folder / "sample/other.txt", "\xFF\xFE\x2D\x4E");
    // This is where sample/../all_ansi.txt leads, so that name is refused by the table and not
    // because no file is there.
    writeBytes(folder / "all_ansi.txt", "\x81\x40");
    for (const char* name : {"other.txt", "ALL_ANSI.TXT", "../all_ansi.txt", "all_ansi.txt ", ""})
        EXPECT_FALSE(scrambleList(name, folder.path())) << name;
    EXPECT_FALSE(scrambleList("all_unicode.txt", folder.path()));  // a list name whose file is missing
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
}

TEST_F(PrepToolsTest, Tra2simMapsEachCharacterAndKeepsTheListAligned) {
    // 學 國 中 U+FFFD, and a lone surrogate that must stay in place
    const std::vector<std::uint16_t> traditional{0xFEFF, 0x5B78, 0x570B, 0x4E2D, 0xFFFD, 0xD800};
    writeBytes(folder / "sample/all_traditional_unicode.txt", lexicon::bytesOf(traditional));
    ASSERT_TRUE(traditionalToSimplifiedList(folder.path()));
    std::string output = readBytes(folder / "sample/all_traditional2simple_unicode.txt");
    // The first two characters become 0x5B66 and 0x56FD, the rest pass through, and six units in
    // give six units out.
    EXPECT_EQ(lexicon::unitsOf(output),
              (std::vector<std::uint16_t>{0xFEFF, 0x5B66, 0x56FD, 0x4E2D, 0xFFFD, 0xD800}));
}

TEST_F(PrepToolsTest, Tra2simWithoutInputWritesNothing) {
    EXPECT_FALSE(traditionalToSimplifiedList(folder.path()));
    EXPECT_FALSE(std::filesystem::exists(folder / "sample/all_traditional2simple_unicode.txt"));
}

TEST_F(PrepToolsTest, PackThenUnpackGivesBackTheArchive) {
    std::string archive;
    // The pattern holds zero bytes (the first is 0) and bytes above 0x7F (the second is 0x83), so
    // text handling anywhere on the way would show.
    for (int i = 0; i < 5000; ++i) archive.push_back(static_cast<char>((i * 131) ^ (i >> 3)));
    writeBytes(folder / "book.rar", archive);
    ASSERT_TRUE(packArchive(folder / "book"));
    std::string packed = readBytes(folder / "book.dat");
    ASSERT_EQ(packed.size(), archive.size() + kPackingHeaderValues * 4);
    // The first byte after the header: archive[0] is 0, so it must be 0xA7.
    EXPECT_EQ(static_cast<unsigned char>(packed[kPackingHeaderValues * 4]),
              static_cast<unsigned char>(archive[0]) ^ kPackingByte);
    // Removed so that the comparison below can only see what unpacking wrote.
    std::filesystem::remove(folder / "book.rar");
    ASSERT_TRUE(unpackArchive(folder / "book"));
    EXPECT_EQ(readBytes(folder / "book.rar"), archive);
}

TEST_F(PrepToolsTest, PackAndUnpackNeedTheirInput) {
    EXPECT_FALSE(packArchive(folder / "none"));
    EXPECT_FALSE(unpackArchive(folder / "none"));
    writeBytes(folder / "short.dat", "tiny");
    EXPECT_FALSE(unpackArchive(folder / "short"));
    EXPECT_FALSE(std::filesystem::exists(folder / "short.rar"));
    // An empty archive packs to the header alone, 64 bytes, the smallest size that unpacks.
    writeBytes(folder / "empty.rar", "");
    ASSERT_TRUE(packArchive(folder / "empty"));
    std::filesystem::remove(folder / "empty.rar");
    ASSERT_TRUE(unpackArchive(folder / "empty"));
    EXPECT_EQ(readBytes(folder / "empty.rar"), "");
}

TEST_F(PrepToolsTest, FailedWriteIsReportedAndLeavesNoOutput) {
    writeBytes(folder / "full.rar", std::string(10000, 'x'));
    // On Linux /dev/full can be opened but fails writes as if the disk were full, so the link
    // makes the write itself fail.
    std::filesystem::create_symlink("/dev/full", folder / "full.dat");
    std::ostringstream diagnostics;
    lexicon::setDiagnostics(&diagnostics);
    EXPECT_FALSE(packArchive(folder / "full"));
    // The stream is local to this test, so it must not stay set once the test ends.
    lexicon::setDiagnostics(nullptr);
    EXPECT_EQ(diagnostics.str(), "ERROR:: fwrite!\n");
    // symlink_status looks at the link itself; a plain exists would follow it to /dev/full, if it
    // were left.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "full.dat")));
}

}  // namespace
}  // namespace prep
