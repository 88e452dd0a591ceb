/*
 * Loads the index file whole and checks it from the outside in: checksum, header length, total
 * size, then each root against the tree file, which must already be open. The position of a root
 * in the array is the id of the first word. When reading fails, the index may be partly filled and
 * must not be used.
 */
#include "index_file.h"

#include "checksum_file.h"
#include "diagnostics.h"
#include "little_endian.h"
#include "store_file.h"

namespace lexicon {

namespace {

// The two counts of a node without keys.
constexpr std::int64_t kSmallestNode = 8;

bool rootInTreeFile(std::int64_t offset, std::int64_t treeSize) {
    return offset == kInvalidOffset || (offset >= 0 && offset <= treeSize - kSmallestNode);
}

}  // namespace

bool readIndexFile(const std::string& path, StoreVariant variant, const StoreReader& tree, StoreIndex& index) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return false;
    if (auto wrong = checksumMismatch(path, bytes)) {
        reportCorrupt(path, *wrong);
        return false;
    }
    // Line count, mean length and entry count take 4 bytes each; the other variant has only the
    // entry count.
    const std::size_t header = variant == StoreVariant::PhraseTable ? 12 : 4;
    if (bytes.size() < header) {
        diagnostics() << "ERROR: fread!\n";
        reportCorrupt(path, "the file is shorter than its header");
        return false;
    }
    const char* at = bytes.data();
    if (variant == StoreVariant::PhraseTable) {
        index.lineCount = loadU32(at);
        index.meanSourceLength = loadF32(at + 4);
        at += 8;
    }
    const std::uint32_t entries = loadU32(at);
    at += 4;
    // Surplus bytes are refused as well as missing ones: 3 entries need exactly 24 bytes after the
    // header. Checking before the resize keeps a damaged count from claiming memory.
    if (bytes.size() - header != std::size_t{entries} * 8) {
        reportCorrupt(path, "it announces " + std::to_string(entries) + " entries but holds " +
                                std::to_string(bytes.size() - header) + " bytes after the header");
        return false;
    }
    index.roots.resize(entries);
    for (std::uint32_t i = 0; i < entries; ++i, at += 8) {
        index.roots[i] = loadI64(at);
        if (!rootInTreeFile(index.roots[i], tree.size())) {
            reportCorrupt(path, "the root of word id " + std::to_string(i) + " lies outside the tree file " +
                                    tree.path() + " of " + std::to_string(tree.size()) + " bytes");
            return false;
        }
    }
    return true;
}

}  // namespace lexicon
