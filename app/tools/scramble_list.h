// "en": scrambles one of the four code lists into its map file in data/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace prep {

// The map file a list name turns into ("all_ansi.txt" -> "mpan.dat", ...); nothing for any other name.
std::optional<std::string> mapFileFor(const std::string& listName);

// Copies sample/<name> unit by unit into its map file, every 16-bit unit
// XOR-ed with the scrambling constant. A name that is not one of the four
// lists, or an input that cannot be read, writes nothing and gives false.
bool scrambleList(const std::string& listName, const std::filesystem::path& root = ".");

}  // namespace prep
