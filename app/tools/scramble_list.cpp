/*
 * A fixed table both admits a list name and picks its output, so the name is checked before a path
 * is built from it. The list is then read whole, scrambled as 16-bit units and written to
 * root/data.
 */
#include "app/tools/scramble_list.h"

#include <array>
#include <utility>
#include <vector>

#include "lexicon/map_file.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf16_units.h"

namespace prep {

std::optional<std::string> mapFileFor(const std::string& listName) {
    static const std::array<std::pair<const char*, const char*>, 4> kMapFiles{{
        {"all_ansi.txt", "mpan.dat"},
        {"all_unicode.txt", "mpun.dat"},
        {"all_traditional_unicode.txt", "mptr.dat"},
        {"all_traditional2simple_unicode.txt", "mpsp.dat"},
    }};
    // The comparison is exact: a different case or a trailing space finds nothing.
    for (auto [list, map] : kMapFiles)
        if (listName == list) return map;
    return std::nullopt;
}

bool scrambleList(const std::string& listName, const std::filesystem::path& root) {
    auto mapFile = mapFileFor(listName);
    if (!mapFile) return false;
    auto input = lexicon::readFileBytes(root / "sample" / listName);
    if (!input) return false;
    // An odd last byte is dropped here, so 9 bytes become 4 units.
    std::vector<std::uint16_t> units = lexicon::unitsOf(*input);
    for (std::uint16_t& unit : units) unit = lexicon::scrambleUnit(unit);
    return lexicon::writeFileBytes(root / "data" / *mapFile, lexicon::bytesOf(units));
}

}  // namespace prep
