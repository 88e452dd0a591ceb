/*
 * Checks the CRC-32 routine, the one-line checksum file kept beside a data file, and what a store
 * build does with such files. The first test pins the sums themselves. The second writes a
 * checksum file, then varies it and its data to see which reason the two readers give. The third
 * builds into one folder three times, the last time with input that fails.
 */
#include "checksum_file.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace lexicon::testing {
namespace {

TEST(Crc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    const std::string long_(1000, '\xA5');
    // The sum of the first 300 bytes goes in as the second argument and is carried on over the
    // other 700.
    EXPECT_EQ(crc32(long_.substr(300), crc32(long_.substr(0, 300))), crc32(long_));  // in pieces as at once
}

// What a data file and its checksum file may look like, and what the readers say.
TEST(ChecksumFile, NamesEveryWayAFileDiffersFromItsChecksum) {
    ScratchFolder folder;
    const std::string path = folder.file("data.dat");
    const std::string content = "some data file\n";
    writeFile(path, content);
    EXPECT_FALSE(checksumMismatch(path, "anything"));  // no checksum file: nothing to compare
    ASSERT_TRUE(writeChecksumFile(path));
    EXPECT_EQ(fileBytes(checksumPath(path)), "CRC-32 1da4343e 15\n");

    struct Case {
        std::string contents;
        std::string sumFile;  // empty: as written
        std::string reason;   // empty: matches
    };
    // The changed letter keeps the length at 15, so the sum has to give it away, while the cut to
    // 7 bytes is reported by its size. A missing length, upper-case hex digits and text after the
    // line count as damage to the checksum file itself.
    const Case cases[] = {
        {content, "", ""},
        {"some data File\n", "", "its content does not match " + checksumPath(path)},
        {content.substr(0, 7), "", "it holds 7 bytes, " + checksumPath(path) + " says 15"},
        {content, "CRC-32 1da4343e\n", "its checksum file " + checksumPath(path) + " is damaged"},
        {content, "CRC-32 1DA4343E 15\n", "its checksum file " + checksumPath(path) + " is damaged"},
        {content, "CRC-32 1da4343e 15\njunk", "its checksum file " + checksumPath(path) + " is damaged"},
    };
    const std::string written = fileBytes(checksumPath(path));
    for (const Case& c : cases) {
        // Earlier rounds overwrite the checksum file, so an empty sumFile has to put the written
        // line back.
        writeFile(checksumPath(path), c.sumFile.empty() ? written : c.sumFile);
        writeFile(path, c.contents);
        // One reader gets the bytes from its caller, the other just the path, and both must give
        // the same reason. The comparison stops at the length of the expected reason, so more text
        // may follow it.
        for (auto result : {checksumMismatch(path, c.contents), fileChecksumMismatch(path)}) {
            if (c.reason.empty()) EXPECT_FALSE(result) << *result;
            else EXPECT_EQ(result.value_or("").substr(0, c.reason.size()), c.reason);
        }
    }
}

TEST(ChecksumFile, AFailedBuildLeavesNoChecksumsAndARebuildWritesNewOnes) {
    ScratchFolder folder;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, "a ||| x ||| 1\n"));
    const std::string first = fileBytes(checksumPath(folder.file("spl.dat")));
    // The second target word adds a 4-byte id, so spl.dat grows from 20 to 24 bytes and its
    // checksum line has to change.
    ASSERT_TRUE(build(store, "a ||| longer target ||| 1\n"));
    EXPECT_NE(fileBytes(checksumPath(folder.file("spl.dat"))), first);
    EXPECT_TRUE(store.read());
    CapturedDiagnostics diagnostics;
    EXPECT_FALSE(build(store, "a ||| x ||| 1\nb ||| y\n"));
    for (const char* name : {"ptnidx.dat", "ptntree.dat", "spl.dat", "ptnvoc.dat", "splvoc.dat"})
        EXPECT_FALSE(fs::exists(checksumPath(folder.file(name)))) << name;
}

}  // namespace
}  // namespace lexicon::testing
