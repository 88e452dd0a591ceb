/*
 * Reads one node of the tree file into parallel arrays and refuses it when its structure does not
 * hold together. The key count is checked first, then the body is read in one piece and decoded
 * column by column. Children stay bare offsets, to be loaded by the caller when needed. The binary
 * search in findKey relies on the key order checked here.
 */
#include "file_node.h"

#include <algorithm>
#include <string>

#include "little_endian.h"

namespace lexicon {

namespace {

constexpr std::int64_t kCountBytes = 4;
// A key, its data offset and its child offset.
constexpr std::int64_t kBytesPerKey = 4 + 8 + 8;
constexpr std::int64_t kSmallestCandidateList = 4;

// Looks for a neighbour pair whose first key is not smaller, so duplicates fail too: 3, 5, 5 is
// refused. No keys or a single key pass.
bool keysAscend(const std::vector<std::uint32_t>& keys) {
    return std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end();
}

bool dataInTargetFile(std::int64_t offset, std::int64_t targetSize) {
    return offset == kInvalidOffset || (offset >= 0 && offset <= targetSize - kSmallestCandidateList);
}

}  // namespace

std::optional<std::size_t> PhraseTreeFileNode::findKey(std::uint32_t key) const {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key);
    if (at == keys.end() || *at != key) return std::nullopt;
    return static_cast<std::size_t>(at - keys.begin());
}

std::unique_ptr<PhraseTreeFileNode> readFileNode(StoreReader& tree, std::int64_t offset, const StoreReader& target) {
    // The smallest node is its two counts, 8 bytes. Subtracting from the file size, rather than
    // adding to the offset, keeps a huge offset from overflowing.
    if (offset < 0 || offset > tree.size() - 2 * kCountBytes) {
        reportCorrupt(tree.path(), "node offset " + std::to_string(offset) + " lies outside the file");
        return nullptr;
    }
    std::uint32_t keyCount = 0;
    if (!tree.seek(offset) || !tree.readCount(keyCount)) return nullptr;
    // What follows the key count: the data count and 20 bytes per key, so 64 bytes for 3 keys.
    const std::int64_t bodyBytes = kCountBytes + kBytesPerKey * keyCount;
    if (bodyBytes > tree.remaining()) {
        reportCorrupt(tree.path(), "node at " + std::to_string(offset) + " has " + std::to_string(keyCount) +
                                       " keys, more than the file holds");
        return nullptr;
    }
    std::string body(static_cast<std::size_t>(bodyBytes), '\0');
    if (!tree.readElements(body.data(), body.size(), 1)) return nullptr;

    auto node = std::make_unique<PhraseTreeFileNode>();
    node->start = offset;
    const char* at = body.data();
    node->keys.resize(keyCount);
    for (auto& key : node->keys) key = loadU32(at), at += 4;
    const std::uint32_t dataCount = loadU32(at);
    at += 4;
    node->data.resize(keyCount);
    for (auto& data : node->data) data = loadI64(at), at += 8;
    node->children.resize(keyCount);
    // A node at 100 with one key ends at 100 + 4 + 24 = 128, and its children may not start before
    // that. As each child lies behind its parent, damaged offsets cannot form a loop.
    const std::int64_t nodeEnd = offset + kCountBytes + bodyBytes;
    for (auto& child : node->children) {
        const std::int64_t childOffset = loadI64(at);
        at += 8;
        // serializeTree leaves 0 where there is no child; kInvalidOffset is accepted with the same
        // meaning. The slot keeps its default.
        if (childOffset == 0 || childOffset == kInvalidOffset) continue;
        if (childOffset < nodeEnd || childOffset > tree.size() - 2 * kCountBytes) {
            reportCorrupt(tree.path(), "node at " + std::to_string(offset) + " has a child outside the file");
            return nullptr;
        }
        child.offset = childOffset;
    }

    std::string problem;
    if (dataCount != keyCount) problem = "data count differs from key count";
    else if (!keysAscend(node->keys)) problem = "keys do not ascend";
    else if (!std::all_of(node->data.begin(), node->data.end(),
                          [&](std::int64_t data) { return dataInTargetFile(data, target.size()); }))
        problem = "a candidate list offset lies outside the target file " + target.path();
    if (!problem.empty()) {
        reportCorrupt(tree.path(), "node at " + std::to_string(offset) + ": " + problem);
        return nullptr;
    }
    return node;
}

}  // namespace lexicon
