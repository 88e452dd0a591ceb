// The program's own GBK <-> UTF-16 conversion and the traditional -> simplified
// map, built once at start from the four map files in data/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/file_status.h"

namespace lexicon {

struct CharacterMaps {
    std::map<std::uint16_t, char16_t> gbkToUnicodeMap;
    std::map<char16_t, std::uint16_t> unicodeToGbkMap;
    std::map<char16_t, char16_t> traditionalToSimplifiedMap;
    // The first two maps as flat tables for the conversions, made by
    // loadCharacterMapFiles: by code, -1 where there is none; by unit, 0.
    // Maps filled otherwise are converted through the maps themselves.
    std::vector<std::int32_t> gbkToUnicodeTable;
    std::vector<std::uint16_t> unicodeToGbkTable;
};

// Reads mpun.dat, mpan.dat, mptr.dat and mpsp.dat in that order and checks
// them: a missing, unreadable or damaged file (an odd size, no byte-order
// mark, a GBK code out of range or given twice, a pair of lists of unequal
// length, a mismatch with its checksum file) stops there, is reported naming
// the file and what is wrong, and fails; the maps built so far stay.
FileStatus loadCharacterMapFiles(CharacterMaps& maps, const std::filesystem::path& dataFolder = "data");

// Stops at a zero byte. Bytes 0x20-0x7E are ASCII; any other byte starts a
// two-byte code. A code missing from the map, or a lead byte without its
// trail byte, gives nothing; kept characters (below) come back as they were.
std::u16string gbkToUnicode(const CharacterMaps& maps, std::string_view gbk);

// Every character without a GBK code becomes two zero bytes, so the result
// ends at the first such character.
std::string unicodeToGbk(const CharacterMaps& maps, std::u16string_view text);

// The GBK code of a UTF-16 unit, 0 when it has none.
std::uint16_t gbkCode(const CharacterMaps& maps, char16_t unit);

// The raw conversion (characters without a GBK code stay as two zero bytes in
// place) in a zero-filled buffer of at least 1000 bytes, larger when the text
// needs it, always with a zero byte after the converted text.
std::string unicodeToGbkBuffer(const CharacterMaps& maps, std::u16string_view text);

// Printable ASCII, or a character the maps give a two-byte GBK code.
bool hasGbkCode(const CharacterMaps& maps, char16_t c);

// Characters without a GBK code carried through GBK text: each UTF-16 unit as
// three two-byte codes with the lead byte 0x80, which no GBK character has, and
// trail bytes of 0x80 and above, so that no space, "/" or zero byte appears.
std::string keptCharacters(std::u16string_view units);

// A word made by keptCharacters, which no engine may see.
inline bool isKeptCharacters(std::string_view gbk) {
    return !gbk.empty() && static_cast<unsigned char>(gbk[0]) == 0x80;
}

std::optional<char16_t> simplifiedOf(const CharacterMaps& maps, char16_t traditional);

// Shorthands over the conversions above for UTF-8 callers; invalid UTF-8 gives an empty result.
std::string utf8ToGbk(const CharacterMaps& maps, std::string_view utf8);
std::string gbkToUtf8(const CharacterMaps& maps, std::string_view gbk);

}  // namespace lexicon
