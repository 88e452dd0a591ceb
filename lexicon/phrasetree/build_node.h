// The prefix tree of the phrases of one first word, as it is built in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lexicon {

struct PhraseTreeBuildNode {
    // Parallel arrays ordered by key.
    std::vector<std::uint32_t> keys;
    std::vector<std::int64_t> data;  // target-file offset per key, -1 while unset
    std::vector<std::unique_ptr<PhraseTreeBuildNode>> children;

    // Walks the phrase down from this node, creating keys and children on the
    // way, and yields the data slot of the phrase's last word.
    std::int64_t& insert(std::span<const std::uint32_t> phrase);
};

// The tree's bytes as they go into the tree file at offset start: the root
// first, then depth-first with the child under the largest key next; each
// child column entry is written as 0 and patched once the child is placed.
std::string serializeTree(const PhraseTreeBuildNode& root, std::int64_t start);

}  // namespace lexicon
