#include "lexicon/map_file.h"

#include "lexicon/text_utils.h"
#include "lexicon/utf16_units.h"

namespace lexicon {

std::optional<std::vector<std::uint16_t>> readMapFile(const std::filesystem::path& path, bool dropFirst) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<std::uint16_t> units = unitsOf(*bytes);
    if (dropFirst && !units.empty()) units.erase(units.begin());
    for (std::uint16_t& unit : units) unit = scrambleUnit(unit);
    return units;
}

}  // namespace lexicon
