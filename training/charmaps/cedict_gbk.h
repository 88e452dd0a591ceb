// Turns the converted CC-CEDICT (UTF-8) into the dictionary's build input: GBK
// through the program's own maps, lines grouped so that every source phrase
// (and every first word) forms one block, in the order of first appearance.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/character_maps.h"

namespace charmaps {

struct CedictGbkCounts {
    std::size_t written = 0;
    std::size_t leftOut = 0;   // simplified or traditional form with a character that has no GBK code
    std::size_t malformed = 0; // not UTF-8, or not a converted entry
    std::size_t replaced = 0;  // characters elsewhere without a GBK code, written as "?"
};

// GBK for build input: ASCII stays, every other character through the map;
// nothing when a character has no code (or is the unit standing for unmapped codes).
std::optional<std::string> toGbk(const lexicon::CharacterMaps& maps, std::u16string_view text);

// Nothing when the input cannot be read or the output cannot be written.
std::optional<CedictGbkCounts> encodeCedictGbk(const lexicon::CharacterMaps& maps, const std::filesystem::path& input,
                                               const std::filesystem::path& output);

}  // namespace charmaps
