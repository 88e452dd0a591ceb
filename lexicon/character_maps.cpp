/*
 * Converts text between GBK and UTF-16 and looks up simplified forms. Loading reads two pairs of
 * parallel lists, fills the maps from them and then copies the GBK maps into flat tables. The
 * conversions go through unicodeUnit and gbkCode, which use a table when it is filled and the map
 * otherwise. A GBK code is held as a 16-bit number with the lead byte in the low half and the
 * trail byte in the high half. Units without a code can travel through GBK text in a six-byte form
 * that gbkToUnicode recognises and undoes.
 */
#include "lexicon/character_maps.h"

#include <algorithm>
#include <set>

#include "lexicon/gbk_codes.h"
#include "lexicon/map_file.h"
#include "lexicon/reporter.h"
#include "lexicon/utf8.h"

namespace lexicon {

namespace {

constexpr std::size_t kMinimumBuffer = 1000;
constexpr unsigned char kKeptLead = 0x80;
constexpr std::size_t kKeptBytes = 6;

// The whole six-byte form must be present: 0x80 at each even position and a byte of at least 0x80
// after it. A cut or damaged form is read as ordinary two-byte codes instead.
bool isKeptUnitAt(std::string_view gbk, std::size_t i) {
    if (i + kKeptBytes > gbk.size()) return false;
    for (std::size_t k = 0; k < kKeptBytes; k += 2)
        if (static_cast<unsigned char>(gbk[i + k]) != kKeptLead || static_cast<unsigned char>(gbk[i + k + 1]) < 0x80)
            return false;
    return true;
}

// Undoes keptCharacters: the odd bytes carry the top 2, middle 7 and low 7 bits of the unit. Call
// it only where isKeptUnitAt holds, since it does not check the length.
char16_t keptUnitAt(std::string_view gbk, std::size_t i) {
    auto bits = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(gbk[i + k]) & 0x7F); };
    return static_cast<char16_t>((bits(1) << 14) | (bits(3) << 7) | bits(5));
}

bool isAsciiPrintable(unsigned unit) { return unit >= 0x20 && unit <= 0x7E; }

// Once the table is filled the map is no longer consulted, so entries added to the map later have
// no effect until makeTables runs again.
std::optional<char16_t> unicodeUnit(const CharacterMaps& maps, std::uint16_t code) {
    if (!maps.gbkToUnicodeTable.empty()) {
        const std::int32_t unit = maps.gbkToUnicodeTable[code];
        return unit < 0 ? std::nullopt : std::optional<char16_t>(static_cast<char16_t>(unit));
    }
    auto hit = maps.gbkToUnicodeMap.find(code);
    return hit == maps.gbkToUnicodeMap.end() ? std::nullopt : std::optional<char16_t>(hit->second);
}

// Per-character map lookups were a tenth of segmenting a text end to end.
void makeTables(CharacterMaps& maps) {
    // The slots are wider than a UTF-16 unit so that -1 can mark a missing entry without taking
    // the place of a real unit.
    maps.gbkToUnicodeTable.assign(0x10000, -1);
    for (const auto& [code, unit] : maps.gbkToUnicodeMap) maps.gbkToUnicodeTable[code] = unit;
    // With 65536 slots, a 16-bit index needs no range check. Zero can stand for "no code" because
    // checkGbkCodes refuses zero lead and trail bytes.
    maps.unicodeToGbkTable.assign(0x10000, 0);
    for (const auto& [unit, code] : maps.unicodeToGbkMap) maps.unicodeToGbkTable[unit] = code;
}

std::string rawGbk(const CharacterMaps& maps, std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t unit : text) {
        if (isAsciiPrintable(unit)) {
            out.push_back(static_cast<char>(unit));
            continue;
        }
        // A unit without a code yields 0 here and so two zero bytes. Control characters such as a
        // line feed come this way too, as only 0x20 to 0x7E are copied directly.
        const std::uint16_t code = gbkCode(maps, unit);
        out.push_back(static_cast<char>(code & 0xFF));
        out.push_back(static_cast<char>(code >> 8));
    }
    return out;
}

// The generator writes every two-byte code once.
FileStatus checkGbkCodes(const std::filesystem::path& path, const std::vector<std::uint16_t>& codes) {
    // A repeated code would make a later pair overwrite an earlier one in gbkToUnicodeMap, so it
    // is refused before any map is filled.
    std::set<std::uint16_t> seen;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const unsigned lead = gbkLead(codes[i]), trail = gbkTrail(codes[i]);
        if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE)
            return fileFailed(path, "character " + std::to_string(i) + " is no two-byte GBK code");
        if (!seen.insert(codes[i]).second)
            return fileFailed(path, "character " + std::to_string(i) + " repeats an earlier GBK code");
    }
    return fileOk(path);
}

// The lists are paired by position, so a difference in length would leave entries without a
// partner and the loops in buildMaps would index past the shorter list.
FileStatus checkSameLength(const std::filesystem::path& first, std::size_t firstUnits,
                           const std::filesystem::path& second, std::size_t secondUnits) {
    if (firstUnits == secondUnits) return fileOk(first);
    return fileFailed(first, "holds " + std::to_string(firstUnits) + " characters and " + second.string() +
                                 " holds " + std::to_string(secondUnits) + "; they must be equal");
}

FileStatus buildMaps(CharacterMaps& maps, const std::filesystem::path& dataFolder) {
    std::vector<std::uint16_t> unicode, gbk, traditional, simplified;
    const auto unicodePath = dataFolder / "mpun.dat", gbkPath = dataFolder / "mpan.dat";
    if (FileStatus read = readCheckedMapFile(unicodePath, true, unicode); !read) return read;
    if (FileStatus read = readCheckedMapFile(gbkPath, false, gbk); !read) return read;
    if (FileStatus checked = checkGbkCodes(gbkPath, gbk); !checked) return checked;
    if (FileStatus same = checkSameLength(gbkPath, gbk.size(), unicodePath, unicode.size()); !same) return same;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        maps.gbkToUnicodeMap[gbk[i]] = static_cast<char16_t>(unicode[i]);
        // Only the GBK codes are checked for repeats. If a Unicode unit occurs twice, the last
        // pair decides its GBK code, while both codes still convert to that unit.
        maps.unicodeToGbkMap[static_cast<char16_t>(unicode[i])] = gbk[i];
    }
    // The tables are made before the traditional and simplified lists are read, so GBK conversion
    // works even when loading fails on those.
    makeTables(maps);
    const auto traditionalPath = dataFolder / "mptr.dat", simplifiedPath = dataFolder / "mpsp.dat";
    if (FileStatus read = readCheckedMapFile(traditionalPath, true, traditional); !read) return read;
    if (FileStatus read = readCheckedMapFile(simplifiedPath, true, simplified); !read) return read;
    if (FileStatus same = checkSameLength(traditionalPath, traditional.size(), simplifiedPath, simplified.size());
        !same)
        return same;
    for (std::size_t i = 0; i < traditional.size(); ++i)
        maps.traditionalToSimplifiedMap[static_cast<char16_t>(traditional[i])] = static_cast<char16_t>(simplified[i]);
    return fileOk(dataFolder);
}

}  // namespace

std::uint16_t gbkCode(const CharacterMaps& maps, char16_t unit) {
    if (!maps.unicodeToGbkTable.empty()) return maps.unicodeToGbkTable[unit];
    auto hit = maps.unicodeToGbkMap.find(unit);
    return hit == maps.unicodeToGbkMap.end() ? 0 : hit->second;
}

FileStatus loadCharacterMapFiles(CharacterMaps& maps, const std::filesystem::path& dataFolder) {
    FileStatus status = buildMaps(maps, dataFolder);
    if (!status) report("The character maps cannot be loaded: " + status.describe());
    return status;
}

std::u16string gbkToUnicode(const CharacterMaps& maps, std::string_view gbk) {
    std::u16string out;
    out.reserve(gbk.size());
    // Each pass consumes one ASCII byte, a six-byte kept unit or a two-byte code. For example, 41
    // 80 83 80 B0 80 BD gives "A" and the unit 0xD83D.
    for (std::size_t i = 0; i < gbk.size() && gbk[i] != '\0';) {
        auto lead = static_cast<unsigned char>(gbk[i]);
        if (isAsciiPrintable(lead)) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // This test must come before the two-byte reading, which would take the form for three
        // codes with the lead 0x80 and lose the unit.
        if (isKeptUnitAt(gbk, i)) {
            out.push_back(keptUnitAt(gbk, i));
            i += kKeptBytes;
            continue;
        }
        if (i + 1 >= gbk.size() || gbk[i + 1] == '\0') break;
        auto trail = static_cast<unsigned char>(gbk[i + 1]);
        // An unmapped code adds nothing, but both its bytes are still skipped, so the codes after
        // it stay aligned.
        if (auto unit = unicodeUnit(maps, static_cast<std::uint16_t>(lead | (trail << 8)))) out.push_back(*unit);
        i += 2;
    }
    return out;
}

std::string unicodeToGbk(const CharacterMaps& maps, std::u16string_view text) {
    std::string raw = rawGbk(maps, text);
    // "A", a unit without a code and "B" give the raw bytes 41 00 00 42, of which only 41 is kept.
    // Without a zero byte, find returns npos and the whole text stays.
    return raw.substr(0, raw.find('\0'));
}

std::string unicodeToGbkBuffer(const CharacterMaps& maps, std::u16string_view text) {
    std::string buffer = rawGbk(maps, text);
    // Ten two-byte characters give 1000 bytes; 600 of them take 1200 bytes and give 1201, the
    // extra one being the closing zero.
    buffer.resize(std::max(kMinimumBuffer, buffer.size() + 1), '\0');
    return buffer;
}

bool hasGbkCode(const CharacterMaps& maps, char16_t c) {
    if (c >= 0x20 && c <= 0x7E) return true;
    const std::uint16_t code = gbkCode(maps, c);
    // Both halves must be nonzero, since a zero byte inside a code would end the text in the
    // conversions that stop at zero.
    return (code & 0xFF) != 0 && (code >> 8) != 0;
}

std::string keptCharacters(std::u16string_view units) {
    std::string kept;
    kept.reserve(units.size() * kKeptBytes);
    for (char16_t unit : units)
        for (unsigned shift : {14u, 7u, 0u}) {
            kept.push_back(static_cast<char>(kKeptLead));
            kept.push_back(static_cast<char>(0x80 | ((unit >> shift) & 0x7F)));
        }
    return kept;
}

std::optional<char16_t> simplifiedOf(const CharacterMaps& maps, char16_t traditional) {
    auto hit = maps.traditionalToSimplifiedMap.find(traditional);
    if (hit == maps.traditionalToSimplifiedMap.end()) return std::nullopt;
    return hit->second;
}

std::string utf8ToGbk(const CharacterMaps& maps, std::string_view utf8) {
    auto text = utf8ToUtf16(utf8);
    // Besides invalid UTF-8, a text whose first character has no GBK code also gives an empty
    // result.
    return text ? unicodeToGbk(maps, *text) : std::string();
}

std::string gbkToUtf8(const CharacterMaps& maps, std::string_view gbk) {
    return utf16ToUtf8(gbkToUnicode(maps, gbk));
}

}  // namespace lexicon
