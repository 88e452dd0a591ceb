#include "lexicon/character_maps.h"

#include <algorithm>

#include "lexicon/map_file.h"
#include "lexicon/utf8.h"

namespace lexicon {

namespace {

constexpr std::size_t kMinimumBuffer = 1000;

bool isAsciiPrintable(unsigned unit) { return unit >= 0x20 && unit <= 0x7E; }

std::string rawGbk(const CharacterMaps& maps, std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t unit : text) {
        if (isAsciiPrintable(unit)) {
            out.push_back(static_cast<char>(unit));
            continue;
        }
        auto hit = maps.unicodeToGbkMap.find(unit);
        std::uint16_t code = hit == maps.unicodeToGbkMap.end() ? 0 : hit->second;
        out.push_back(static_cast<char>(code & 0xFF));
        out.push_back(static_cast<char>(code >> 8));
    }
    return out;
}

}  // namespace

bool loadCharacterMapFiles(CharacterMaps& maps, const std::filesystem::path& dataFolder) {
    auto unicode = readMapFile(dataFolder / "mpun.dat", true);
    if (!unicode) return false;
    auto gbk = readMapFile(dataFolder / "mpan.dat", false);
    if (!gbk) return false;
    for (std::size_t i = 0; i < std::min(gbk->size(), unicode->size()); ++i) {
        maps.gbkToUnicodeMap[(*gbk)[i]] = static_cast<char16_t>((*unicode)[i]);
        maps.unicodeToGbkMap[static_cast<char16_t>((*unicode)[i])] = (*gbk)[i];
    }
    auto traditional = readMapFile(dataFolder / "mptr.dat", true);
    if (!traditional) return false;
    auto simplified = readMapFile(dataFolder / "mpsp.dat", true);
    if (!simplified) return false;
    for (std::size_t i = 0; i < std::min(traditional->size(), simplified->size()); ++i)
        maps.traditionalToSimplifiedMap[static_cast<char16_t>((*traditional)[i])] =
            static_cast<char16_t>((*simplified)[i]);
    return true;
}

std::u16string gbkToUnicode(const CharacterMaps& maps, std::string_view gbk) {
    std::u16string out;
    out.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size() && gbk[i] != '\0';) {
        auto lead = static_cast<unsigned char>(gbk[i]);
        if (isAsciiPrintable(lead)) {
            out.push_back(lead);
            ++i;
            continue;
        }
        if (i + 1 >= gbk.size() || gbk[i + 1] == '\0') break;
        auto trail = static_cast<unsigned char>(gbk[i + 1]);
        auto hit = maps.gbkToUnicodeMap.find(static_cast<std::uint16_t>(lead | (trail << 8)));
        if (hit != maps.gbkToUnicodeMap.end()) out.push_back(hit->second);
        i += 2;
    }
    return out;
}

std::string unicodeToGbk(const CharacterMaps& maps, std::u16string_view text) {
    std::string raw = rawGbk(maps, text);
    return raw.substr(0, raw.find('\0'));
}

std::string unicodeToGbkBuffer(const CharacterMaps& maps, std::u16string_view text) {
    std::string buffer = rawGbk(maps, text);
    buffer.resize(std::max(kMinimumBuffer, buffer.size() + 1), '\0');
    return buffer;
}

std::optional<char16_t> simplifiedOf(const CharacterMaps& maps, char16_t traditional) {
    auto hit = maps.traditionalToSimplifiedMap.find(traditional);
    if (hit == maps.traditionalToSimplifiedMap.end()) return std::nullopt;
    return hit->second;
}

std::string utf8ToGbk(const CharacterMaps& maps, std::string_view utf8) {
    auto text = utf8ToUtf16(utf8);
    return text ? unicodeToGbk(maps, *text) : std::string();
}

std::string gbkToUtf8(const CharacterMaps& maps, std::string_view gbk) {
    return utf16ToUtf8(gbkToUnicode(maps, gbk));
}

}  // namespace lexicon
