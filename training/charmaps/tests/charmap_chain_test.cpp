// The character maps made by the whole preparation chain (code lists, iconv,
// OpenCC, scrambling) in a temporary program folder, checked against iconv.
#include <gtest/gtest.h>
#include <iconv.h>

#include <memory>

#include "app/tools/code_lists.h"
#include "app/tools/scramble_list.h"
#include "app/tools/traditional_to_simplified.h"
#include "lexicon/character_maps.h"
#include "lexicon/gbk_codes.h"
#include "lexicon/tests/reporter_capture.h"
#include "lexicon/tests/temp_folder.h"
#include "training/charmaps/iconv_code_list.h"

namespace charmaps {
namespace {

using lexicon::testing::TempFolder;

// iconv's own answer, through UTF-32 so that it does not share our decoder.
std::optional<char32_t> iconvCharacter(std::uint16_t code) {
    // Opened on the first call and kept for the rest of the process. Naming the byte order keeps
    // iconv from writing a byte-order mark, so one character is exactly four bytes.
    static iconv_t cd = iconv_open("UTF-32LE", "GBK");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(lexicon::gbkLead(code)), static_cast<char>(lexicon::gbkTrail(code))};
    unsigned char out[16];
    char *inPtr = in, *outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 2, outLeft = sizeof out;
    // Two bytes read as two separate characters would give eight bytes and count as no answer.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || sizeof out - outLeft != 4)
        return std::nullopt;
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
}

// The chain runs once for the whole suite, and its tests share the folder and the loaded maps. A
// test that changed either would affect the others.
class CharmapChainTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<TempFolder>();
        std::filesystem::path root = folder->path();
        std::filesystem::create_directories(root / "sample");
        std::filesystem::create_directories(root / "data");
        lexicon::testing::ReporterCapture reporter;
        // The order matters, as the folder starts empty: the code lists come first, then their
        // UTF-16 forms, then the simplified list, then scrambling, and the maps are loaded last.
        // ASSERT_TRUE leaves the function at the first failure, so no later step runs on missing
        // files.
        ASSERT_TRUE(prep::gbkGenerate(root));
        ASSERT_TRUE(prep::traditionalGenerate(root));
        ASSERT_TRUE(convertCodeList(root / "sample/all_ansi.txt", root / "sample/all_unicode.txt"));
        ASSERT_TRUE(convertCodeList(root / "sample/all_traditional.txt", root / "sample/all_traditional_unicode.txt"));
        ASSERT_TRUE(prep::traditionalToSimplifiedList(root));
        for (const char* list : {"all_ansi.txt", "all_unicode.txt", "all_traditional_unicode.txt",
                                 "all_traditional2simple_unicode.txt"})
            ASSERT_TRUE(prep::scrambleList(list, root)) << list;
        ASSERT_TRUE(lexicon::loadCharacterMapFiles(maps, root / "data"));
    }
    static void TearDownTestSuite() { folder.reset(); }

    static inline std::unique_ptr<TempFolder> folder;
    static inline lexicon::CharacterMaps maps;
};

TEST_F(CharmapChainTest, EveryCodeIconvMapsRoundTrips) {
    std::size_t mapped = 0;
    for (std::uint16_t code : lexicon::allTwoByteCodes()) {
        auto character = iconvCharacter(code);
        // A character above 0xFFFF does not fit the single unit compared below.
        if (!character || *character > 0xFFFF) continue;
        ++mapped;
        const std::string gbk{static_cast<char>(lexicon::gbkLead(code)), static_cast<char>(lexicon::gbkTrail(code))};
        ASSERT_EQ(lexicon::gbkToUnicode(maps, gbk), std::u16string(1, static_cast<char16_t>(*character))) << std::hex << code;
        // The way back must give the very same code, so two codes sharing one character would fail
        // here.
        ASSERT_EQ(lexicon::unicodeToGbk(maps, std::u16string(1, static_cast<char16_t>(*character))), gbk) << std::hex << code;
    }
    // Without this bound the test would also pass if the loop skipped every code.
    EXPECT_GT(mapped, 21000u);
}

TEST_F(CharmapChainTest, EveryGeneratedCodeHasOneUnit) {
    // 126 * 191 is 24066. Codes without a character are included, because convertCodeList writes
    // kUnmappedUnit for them instead of dropping them. At two bytes a unit, plus two bytes, the
    // file comes to 48134.
    EXPECT_EQ(maps.gbkToUnicodeMap.size(), 126u * 191u);
    EXPECT_EQ(std::filesystem::file_size(folder->path() / "data/mpun.dat"), 2u + 2u * 126u * 191u);
    EXPECT_EQ(std::filesystem::file_size(folder->path() / "data/mptr.dat"),
              std::filesystem::file_size(folder->path() / "data/mpsp.dat"));
}

// For a character without an entry simplifiedOf gives nothing, not the character itself, so a
// caller has to handle that case.
TEST_F(CharmapChainTest, TraditionalCharactersMapToSimplified) {
    EXPECT_EQ(lexicon::simplifiedOf(maps, u'學'), u'学');
    EXPECT_EQ(lexicon::simplifiedOf(maps, u'國'), u'国');
    EXPECT_EQ(lexicon::simplifiedOf(maps, u'說'), u'说');
    EXPECT_FALSE(lexicon::simplifiedOf(maps, u'中').has_value());  // GB2312 area, not in the traditional list
}

TEST_F(CharmapChainTest, MixedTextRoundTripsThroughTheRealMaps) {
    std::u16string text = u"Tavelin 学中文, 國語 OK!";
    std::string gbk = lexicon::unicodeToGbk(maps, text);
    // 國 and 語 stay traditional, as this conversion does not simplify. The second byte of 語 is
    // 0x5A, an ASCII "Z", so GBK text cannot be searched byte by byte for letters.
    EXPECT_EQ(gbk, "Tavelin \xD1\xA7\xD6\xD0\xCE\xC4, \x87\xF8\xD5\x5A OK!");
    EXPECT_EQ(lexicon::gbkToUnicode(maps, gbk), text);
    // The conversion ends at an unpaired surrogate: 学 comes out, 中 after it does not.
    EXPECT_EQ(lexicon::unicodeToGbk(maps, u"学\xDC00中"), "\xD1\xA7");
}

TEST(ConvertCodeList, UnmappableCodeStillGivesOneUnit) {
    TempFolder folder;
    lexicon::testing::writeBytes(folder / "codes.txt", "\xB0\xA1\x81\x7F\xD6\xD0");  // 啊, no character, 中
    auto counts = convertCodeList(folder / "codes.txt", folder / "unicode.txt");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->codes, 3u);
    EXPECT_EQ(counts->unmapped, 1u);
    // The mark FF FE, then U+554A, U+FFFD and U+4E2D, low byte first: three codes give four units,
    // and the code in the middle keeps its place.
    EXPECT_EQ(lexicon::testing::readBytes(folder / "unicode.txt"), "\xFF\xFE\x4A\x55\xFD\xFF\x2D\x4E");
    EXPECT_FALSE(convertCodeList(folder / "missing.txt", folder / "out.txt"));
}

}  // namespace
}  // namespace charmaps
