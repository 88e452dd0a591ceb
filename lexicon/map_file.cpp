#include "lexicon/map_file.h"

#include "lexicon/text_utils.h"

namespace lexicon {

std::optional<std::vector<std::uint16_t>> readMapFile(const std::filesystem::path& path, bool dropFirst) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<std::uint16_t> units;
    units.reserve(bytes->size() / 2);
    for (std::size_t i = dropFirst ? 2 : 0; i + 1 < bytes->size(); i += 2) {
        auto low = static_cast<unsigned char>((*bytes)[i]);
        auto high = static_cast<unsigned char>((*bytes)[i + 1]);
        units.push_back(scrambleUnit(static_cast<std::uint16_t>(low | (high << 8))));
    }
    return units;
}

}  // namespace lexicon
