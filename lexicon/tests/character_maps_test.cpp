/*
 * Checks the conversion between GBK bytes and UTF-16 through tables loaded from four map files,
 * and how loading deals with missing or damaged files. The fixture writes a small, complete set of
 * files to a temporary folder and loads it before each conversion test. The loading tests use
 * folders of their own so that they can alter files first, and the final test checks the GBK code
 * ranges without any files.
 */
#include "lexicon/character_maps.h"

#include <gtest/gtest.h>

#include <functional>

#include "lexicon/gbk_codes.h"
#include "lexicon/phrasetree/checksum_file.h"
#include "map_fixture.h"
#include "reporter_capture.h"

namespace lexicon {
namespace {

using testing::kFixtureCodes;
using testing::kFixtureTraditional;
using testing::TempFolder;

class CharacterMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writeMapFiles(folder.path(), kFixtureCodes, kFixtureTraditional);
        // A fatal failure here keeps the test body from running with empty maps.
        ASSERT_TRUE(loadCharacterMapFiles(maps, folder.path()));
    }
    TempFolder folder;
    CharacterMaps maps;
};

TEST_F(CharacterMapsTest, MixedAsciiAndChineseRoundTrips) {
    const std::string gbk = "a\xD6\xD0z \xC4\xE3\xBA\xC3!";
    std::u16string unicode = gbkToUnicode(maps, gbk);
    EXPECT_EQ(unicode, u"a中z 你好!");
    EXPECT_EQ(unicodeToGbk(maps, unicode), gbk);
}

TEST_F(CharacterMapsTest, MapsFilledByHandConvertAsLoadedOnes) {
    CharacterMaps byHand;
    // Only these two maps are copied and the rest of byHand keeps its defaults, so conversion must
    // not depend on anything else the loader sets up. The inputs below include an unmapped code, a
    // cut-off lead byte and a lone surrogate, so the failure paths are compared too.
    byHand.gbkToUnicodeMap = maps.gbkToUnicodeMap;
    byHand.unicodeToGbkMap = maps.unicodeToGbkMap;
    for (const std::string gbk : {"a\xD6\xD0z \xC4\xE3\xBA\xC3!", "\xD6\xD0\xFF\xFF\xCE\xC4", "\xD6"}) {
        EXPECT_EQ(gbkToUnicode(byHand, gbk), gbkToUnicode(maps, gbk));
    }
    for (const std::u16string text : {u"a中z 你好!", u"中\xD800文", u"x\tx"}) {
        EXPECT_EQ(unicodeToGbk(byHand, text), unicodeToGbk(maps, text));
    }
}

TEST_F(CharacterMapsTest, CharacterWithoutCodeEndsTheText) {
    // 0xD800 is half of a surrogate pair and has no code, so 文 after it is lost as well.
    EXPECT_EQ(unicodeToGbk(maps, u"中\xD800文"), "\xD6\xD0");
    EXPECT_EQ(unicodeToGbk(maps, u"x\tx"), "x");  // tab takes the two-byte path
}

TEST_F(CharacterMapsTest, BufferKeepsMissingCharactersAsZeroBytesInPlace) {
    std::string buffer = unicodeToGbkBuffer(maps, u"中\xD800文");
    ASSERT_EQ(buffer.size(), 1000u);
    // Unlike unicodeToGbk, the buffer form goes on after a gap: 中 is at offset 0, two zero bytes
    // are at 2 and 文 is at 4. The explicit length keeps the zeros inside the expected string.
    EXPECT_EQ(buffer.substr(0, 6), std::string("\xD6\xD0\0\0\xCE\xC4", 6));
    EXPECT_EQ(buffer.find_first_not_of('\0', 6), std::string::npos);
}

TEST_F(CharacterMapsTest, BufferGrowsForLongTexts) {
    // 700 characters take 1400 bytes, and a closing zero makes 1401, more than the 1000 bytes a
    // short text gets.
    std::u16string text(700, u'中');
    std::string buffer = unicodeToGbkBuffer(maps, text);
    ASSERT_EQ(buffer.size(), 1401u);
    EXPECT_EQ(buffer.substr(1398, 2), "\xD6\xD0");
    EXPECT_EQ(buffer.back(), '\0');
    EXPECT_EQ(unicodeToGbk(maps, text).size(), 1400u);
}

TEST_F(CharacterMapsTest, GbkInputThatIsNotInTheMapsGivesNothing) {
    // The literal is split because "b" would otherwise be read as a further hex digit of the
    // escape.
    EXPECT_EQ(gbkToUnicode(maps, "a\x81\x40" "b"), u"ab");       // code not in the maps
    EXPECT_EQ(gbkToUnicode(maps, "a\xD6"), u"a");                 // lead byte at the end
    EXPECT_EQ(gbkToUnicode(maps, std::string("a\xD6\0\xD0", 4)), u"a");  // zero byte ends the text
    EXPECT_EQ(gbkToUnicode(maps, std::string("b\0c", 3)), u"b");
}

TEST_F(CharacterMapsTest, KeptCharactersComeBackThroughGbkText) {
    // The samples cover a surrogate pair, a right-to-left script, code units near both ends of the
    // range, and a mix of a pair with a single unit.
    for (std::u16string text : {std::u16string(u"😀"), std::u16string(u"مرحبا"), std::u16string(u"\u0080\uFFFF\u0001"),
                                std::u16string(u"\U00020000ー")}) {
        const std::string kept = keptCharacters(text);
        EXPECT_TRUE(isKeptCharacters(kept));
        // Kept text must hold no blank, tab, slash or zero byte, so that splitting at those
        // separators cannot cut it. The length 4 makes the zero part of the searched set.
        EXPECT_EQ(kept.find_first_of(std::string(" \t/\0", 4)), std::string::npos);
        EXPECT_EQ(gbkToUnicode(maps, kept), text);
        // Between ordinary characters the kept run must end exactly where it should, or 中 would be
        // swallowed or garbled.
        EXPECT_EQ(gbkToUnicode(maps, "a" + kept + "\xD6\xD0"), u"a" + text + u"中");
    }
    EXPECT_FALSE(isKeptCharacters("\xD6\xD0"));
    EXPECT_FALSE(isKeptCharacters(""));
    EXPECT_EQ(gbkToUnicode(maps, "\x80\x81\x80\x81"), u"");  // cut short: no character
}

TEST_F(CharacterMapsTest, TraditionalCharacterMapsToSimplified) {
    EXPECT_EQ(simplifiedOf(maps, u'學'), u'学');
    EXPECT_FALSE(simplifiedOf(maps, u'中').has_value());
}

TEST(CharacterMapsLoading, DuplicateUnicodeKeepsTheLastGbkCode) {
    TempFolder folder;
    // Codes hold the lead byte in the low half: 中 is the bytes D6 D0 and is written 0xD0D6. Two
    // codes share U+FFFD here; the reverse map has room for one and takes the later 0x4181, while
    // the forward map keeps the entry for 0x4081.
    testing::writeMapFiles(folder.path(), {{0x4081, 0xFFFD}, {0x4181, 0xFFFD}, {0xD0D6, 0x4E2D}}, {});
    CharacterMaps maps;
    ASSERT_TRUE(loadCharacterMapFiles(maps, folder.path()));
    EXPECT_EQ(maps.unicodeToGbkMap.at(0xFFFD), 0x4181);
    EXPECT_EQ(maps.gbkToUnicodeMap.at(0x4081), 0xFFFD);
}

TEST(CharacterMapsLoading, MissingFileStopsTheSequence) {
    TempFolder folder;
    testing::writeMapFiles(folder.path(), kFixtureCodes, kFixtureTraditional);
    std::filesystem::remove(folder / "mptr.dat");
    CharacterMaps maps;
    EXPECT_FALSE(loadCharacterMapFiles(maps, folder.path()));
    // Loading is not undone on failure: the GBK table read before the missing file stays filled,
    // and only the traditional table is empty. A caller must go by the returned status and not by
    // whether a map has content.
    EXPECT_EQ(maps.gbkToUnicodeMap.size(), kFixtureCodes.size());
    EXPECT_TRUE(maps.traditionalToSimplifiedMap.empty());

    CharacterMaps none;
    std::filesystem::remove(folder / "mpun.dat");
    EXPECT_FALSE(loadCharacterMapFiles(none, folder.path()));
    // ASCII needs no table, so it still converts in both directions; the first Chinese character
    // yields nothing.
    EXPECT_EQ(unicodeToGbk(none, u"a中"), "a");
    EXPECT_EQ(gbkToUnicode(none, "a\xD6\xD0"), u"a");
}

// Each damage fails the load with one message naming the file and what is wrong.
TEST(CharacterMapsLoading, DamagedFilesAreNamedAndRefused) {
    struct Case {
        const char* file;
        std::function<void(const std::filesystem::path&)> damage;
        const char* reason;
    };
    // Each case alters one file of an otherwise complete set and gives a fragment of the expected
    // reason. The code 0x3081 has trail byte 0x30, below 0x40 where GBK trail bytes begin.
    const Case cases[] = {
        {"mpan.dat", [](auto& f) { std::filesystem::remove(f); }, "is missing"},
        {"mpsp.dat", [](auto& f) { std::filesystem::remove(f), std::filesystem::create_directories(f); }, "cannot be read"},
        {"mpun.dat", [](auto& f) { testing::writeBytes(f, testing::readBytes(f) + "x"); }, "odd number of bytes"},
        {"mptr.dat", [](auto& f) { testing::writeMapFile(f, {0x5B78}, false); }, "byte-order mark"},
        {"mpan.dat", [](auto& f) { testing::writeMapFile(f, {0xD0D6, 0xC4CE, 0x3081}, false); }, "no two-byte GBK code"},
        {"mpan.dat", [](auto& f) { testing::writeMapFile(f, {0xD0D6, 0xC4CE, 0xD0D6}, false); }, "repeats"},
        {"mpan.dat", [](auto& f) { testing::writeMapFile(f, {0xD0D6, 0xC4CE}, false); }, "characters and"},
        {"mptr.dat", [](auto& f) { testing::writeMapFile(f, {0x5B78, 0x5B79}, true); }, "characters and"},
        {"mpun.dat",
         [](auto& f) {
             // The checksum is taken from the intact file and one bit is flipped afterwards. The
             // length stays the same, so the size checks cannot catch this change.
             ASSERT_TRUE(writeChecksumFile(f.string()));
             std::string bytes = testing::readBytes(f);
             bytes[3] ^= 1;
             testing::writeBytes(f, bytes);
         },
         "does not match"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one damage from showing up in the next.
        TempFolder folder;
        testing::writeMapFiles(folder.path(), kFixtureCodes, kFixtureTraditional);
        c.damage(folder / c.file);
        // Has to exist before the load, or the message would not be captured.
        testing::ReporterCapture reporter;
        CharacterMaps maps;
        const FileStatus status = loadCharacterMapFiles(maps, folder.path());
        EXPECT_FALSE(status) << c.file << " " << c.reason;
        EXPECT_EQ(status.path, folder / c.file) << c.reason;
        EXPECT_NE(status.reason.find(c.reason), std::string::npos) << status.reason;
        ASSERT_EQ(reporter.messages.size(), 1u) << c.reason;
        EXPECT_NE(reporter.messages[0].find((folder / c.file).string() + ": "), std::string::npos) << reporter.messages[0];
    }
}

TEST(CharacterMapsLoading, MatchingChecksumFilesLoad) {
    TempFolder folder;
    testing::writeMapFiles(folder.path(), kFixtureCodes, kFixtureTraditional);
    // Written after the map files, since each checksum has to describe the final bytes.
    for (const char* name : {"mpan.dat", "mpun.dat", "mptr.dat", "mpsp.dat"})
        ASSERT_TRUE(writeChecksumFile((folder / name).string()));
    CharacterMaps maps;
    EXPECT_TRUE(loadCharacterMapFiles(maps, folder.path()));
    EXPECT_EQ(simplifiedOf(maps, u'學'), u'学');
}

TEST(GbkCodes, RegionsHaveTheDocumentedSizesAndOrder) {
    std::vector<std::uint16_t> all = allTwoByteCodes();
    // Lead bytes 0x81-0xFE make 126 values and trail bytes 0x40-0xFE make 191. That count includes
    // 0x7F.
    ASSERT_EQ(all.size(), 126u * 191u);
    EXPECT_EQ(all.front(), gbkCode(0x81, 0x40));
    EXPECT_EQ(all[1], gbkCode(0x81, 0x41));
    EXPECT_EQ(all.back(), gbkCode(0xFE, 0xFE));

    std::vector<std::uint16_t> traditional = traditionalRegionCodes();
    // Three blocks: leads 0x81-0xA0 with trails 0x40-0xA0, the same leads with trails 0xA1-0xFE,
    // then leads 0xA1-0xFE with the low trails. The indexes checked below are where each block
    // starts.
    ASSERT_EQ(traditional.size(), 32u * 97u + 32u * 94u + 94u * 97u);
    EXPECT_EQ(traditional[0], gbkCode(0x81, 0x40));
    EXPECT_EQ(traditional[32 * 97], gbkCode(0x81, 0xA1));
    EXPECT_EQ(traditional[32 * 97 + 32 * 94], gbkCode(0xA1, 0x40));
    for (std::uint16_t code : all) {
        // What remains is the 94 by 94 square with both bytes from 0xA1 up: 24066 codes less 8836
        // leaves the 15230 of the three blocks.
        bool inGb2312Area = gbkLead(code) >= 0xA1 && gbkTrail(code) >= 0xA1;
        EXPECT_EQ(isTraditionalCode(code), !inGb2312Area) << std::hex << code;
    }
}

}  // namespace
}  // namespace lexicon
