/*
 * Reads files of scrambled 16-bit units and restores them, in a lenient form that fails only when
 * no bytes can be read and a checked form that gives a reason for each failure.
 */
#include "lexicon/map_file.h"

#include <cerrno>
#include <system_error>

#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf16_units.h"

namespace lexicon {

namespace {

void unscramble(std::vector<std::uint16_t>& units) {
    // XOR with one constant undoes itself, so the same function serves both directions: the mark
    // 0xFEFF is stored as 0x481C and comes back as 0xFEFF.
    for (std::uint16_t& unit : units) unit = scrambleUnit(unit);
}

}  // namespace

std::optional<std::vector<std::uint16_t>> readMapFile(const std::filesystem::path& path, bool dropFirst) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<std::uint16_t> units = unitsOf(*bytes);
    // The first unit is dropped without a look at its value.
    if (dropFirst && !units.empty()) units.erase(units.begin());
    unscramble(units);
    return units;
}

FileStatus readCheckedMapFile(const std::filesystem::path& path, bool withMark, std::vector<std::uint16_t>& units) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return fileFailed(path, "is missing");
    errno = 0;
    auto bytes = readFileBytes(path);
    if (!bytes) return fileFailedWithErrno(path, "cannot be read");
    // The checksum covers the raw bytes, still scrambled and with the mark.
    if (auto wrong = checksumMismatch(path.string(), *bytes)) return fileFailed(path, *wrong);
    if (bytes->size() % 2 != 0) return fileFailed(path, "has an odd number of bytes, " + std::to_string(bytes->size()));
    units = unitsOf(*bytes);
    unscramble(units);
    if (!withMark) return fileOk(path);
    // The mark can be recognised only after unscrambling. The caller's units are already
    // overwritten here, so they count only when the status is ok.
    if (units.empty() || units.front() != kByteOrderMark) return fileFailed(path, "does not start with a byte-order mark");
    units.erase(units.begin());
    return fileOk(path);
}

}  // namespace lexicon
