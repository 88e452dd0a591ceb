/*
 * Each generator takes a list of two-byte codes and writes it as raw bytes into root/sample, a
 * folder that must already exist.
 */
#include "app/tools/code_lists.h"

#include <vector>

#include "lexicon/gbk_codes.h"
#include "lexicon/reporter.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf16_units.h"

namespace prep {

namespace {

// A code's little-endian unit is its two bytes in text order.
bool writeCodes(const std::filesystem::path& path, const std::vector<std::uint16_t>& codes) {
    return lexicon::writeFileBytes(path, lexicon::bytesOf(codes));
}

}  // namespace

bool gbkGenerate(const std::filesystem::path& root) {
    return writeCodes(root / "sample/all_ansi.txt", lexicon::allTwoByteCodes());
}

bool traditionalGenerate(const std::filesystem::path& root) {
    // Reported before the write, so the message appears even when the write fails.
    lexicon::report("traditional_generate");
    return writeCodes(root / "sample/all_traditional.txt", lexicon::traditionalRegionCodes());
}

}  // namespace prep
