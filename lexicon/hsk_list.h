// The HSK vocabulary by level, read from data/HskAll.txt.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lexicon/character_maps.h"
#include "lexicon/file_status.h"

namespace lexicon {

inline constexpr std::size_t kHskFileSections = 9;

struct HskList {
    std::map<std::string, std::string> hskLevelOf;            // GBK word -> "1" ... "6"
    std::array<std::vector<std::string>, 10> hskSections;     // the tenth is the learner's own words
    std::array<int, kHskFileSections> hskSectionLevel{1, 2, 3, 4, 5, 5, 6, 6, 6};
};

// Starts the list afresh. A missing file reports "File HskAll.txt not found!",
// a file that cannot be read or does not match its checksum file is reported
// with its path and the reason; either leaves the list empty and fails. Lines
// that cannot be read (not UTF-8, a NUL byte) are skipped and reported in one message.
FileStatus loadHskList(HskList& list, const CharacterMaps& maps, const std::filesystem::path& path = "data/HskAll.txt");

// "1" ... "6", or an empty string for a word outside the list.
std::string hskLevel(const HskList& list, const std::string& gbkWord);

}  // namespace lexicon
