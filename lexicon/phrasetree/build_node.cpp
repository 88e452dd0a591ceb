/*
 * Grows a sorted prefix tree of word ids in memory and flattens it into the bytes of a tree file.
 * insert adds one phrase at a time and hands its caller a slot to fill; once the phrases are in,
 * serializeTree lays the nodes out with an explicit stack instead of recursion.
 */
#include "build_node.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "little_endian.h"

namespace lexicon {

namespace {

constexpr std::size_t kNoPatch = SIZE_MAX;

struct PendingNode {
    const PhraseTreeBuildNode* node;
    std::size_t patchAt;  // where the parent's child column entry sits in the buffer
};

}  // namespace

// The phrase must hold at least one id, since phrase[0] is read before the length is looked at.
// The returned reference points into a vector, so fill it before the next insert, which may move
// the elements.
std::int64_t& PhraseTreeBuildNode::insert(std::span<const std::uint32_t> phrase) {
    PhraseTreeBuildNode* node = this;
    for (std::size_t i = 0;; ++i) {
        const auto at = std::lower_bound(node->keys.begin(), node->keys.end(), phrase[i]);
        const auto index = static_cast<std::size_t>(std::distance(node->keys.begin(), at));
        if (at == node->keys.end() || *at != phrase[i]) {
            node->keys.insert(at, phrase[i]);
            // All three arrays take the new entry at the same index, or keys would no longer match
            // their data and children.
            node->data.insert(node->data.begin() + static_cast<std::ptrdiff_t>(index), -1);
            node->children.insert(node->children.begin() + static_cast<std::ptrdiff_t>(index), nullptr);
        }
        if (i + 1 == phrase.size()) return node->data[index];
        auto& child = node->children[index];
        if (!child) child = std::make_unique<PhraseTreeBuildNode>();
        node = child.get();
    }
}

std::string serializeTree(const PhraseTreeBuildNode& root, std::int64_t start) {
    std::string bytes;
    std::vector<PendingNode> stack{{&root, kNoPatch}};
    while (!stack.empty()) {
        const PendingNode pending = stack.back();
        stack.pop_back();
        const PhraseTreeBuildNode& node = *pending.node;
        // The node starts where the buffer now ends. With start 100 and a root of one key, which
        // takes 4 + 4 + 4 + 8 + 8 = 28 bytes, its child is placed at 128.
        if (pending.patchAt != kNoPatch)
            storeI64(bytes.data() + pending.patchAt, start + static_cast<std::int64_t>(bytes.size()));

        const auto keyCount = static_cast<std::uint32_t>(node.keys.size());
        appendU32(bytes, keyCount);
        for (std::uint32_t key : node.keys) appendU32(bytes, key);
        appendU32(bytes, keyCount);
        for (std::int64_t offset : node.data) appendI64(bytes, offset);
        const std::size_t childColumn = bytes.size();
        bytes.append(std::size_t{keyCount} * 8, '\0');
        for (std::size_t k = 0; k < keyCount; ++k)
            if (node.children[k]) stack.push_back({node.children[k].get(), childColumn + 8 * k});
    }
    return bytes;
}

}  // namespace lexicon
