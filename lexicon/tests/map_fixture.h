// Writes a small set of map files the way the data tools do: scrambled 16-bit
// units, a byte-order mark in front of every list but the GBK one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/map_file.h"
#include "temp_folder.h"

namespace lexicon::testing {

using CodePairs = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

inline void writeMapFile(const std::filesystem::path& path, const std::vector<std::uint16_t>& units, bool withMark) {
    std::string bytes;
    auto put = [&bytes](std::uint16_t unit) {
        unit = scrambleUnit(unit);
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    };
    if (withMark) put(0xFEFF);
    for (std::uint16_t unit : units) put(unit);
    writeBytes(path, bytes);
}

// gbkToUnicode: (GBK code, Unicode unit); traditionalToSimplified: (traditional, simplified) units.
inline void writeMapFiles(const std::filesystem::path& dataFolder, const CodePairs& gbkToUnicode,
                          const CodePairs& traditionalToSimplified) {
    std::vector<std::uint16_t> gbk, unicode, traditional, simplified;
    for (auto [code, unit] : gbkToUnicode) gbk.push_back(code), unicode.push_back(unit);
    for (auto [from, to] : traditionalToSimplified) traditional.push_back(from), simplified.push_back(to);
    writeMapFile(dataFolder / "mpan.dat", gbk, false);
    writeMapFile(dataFolder / "mpun.dat", unicode, true);
    writeMapFile(dataFolder / "mptr.dat", traditional, true);
    writeMapFile(dataFolder / "mpsp.dat", simplified, true);
}

// A handful of characters: 中 文 你 好 学, the traditional 學, and two tone letters.
inline const CodePairs kFixtureCodes{
    {0xD0D6, 0x4E2D}, {0xC4CE, 0x6587}, {0xE3C4, 0x4F60}, {0xC3BA, 0x597D},
    {0xA7D1, 0x5B66}, {0x578C, 0x5B78}, {0xABA8, 0x01D0}, {0xA3A8, 0x01CE},
};
inline const CodePairs kFixtureTraditional{{0x5B78, 0x5B66}};

}  // namespace lexicon::testing
