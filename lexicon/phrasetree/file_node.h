// A node of the tree file, read on first use and kept with its loaded children.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "store_file.h"

namespace lexicon {

struct PhraseTreeFileNode;

struct PhraseTreeChildSlot {
    std::int64_t offset = kInvalidOffset;  // in the tree file; kInvalidOffset: no child
    std::unique_ptr<PhraseTreeFileNode> node;  // once loaded
};

struct PhraseTreeFileNode {
    std::int64_t start = 0;
    std::vector<std::uint32_t> keys;
    std::vector<std::int64_t> data;
    std::vector<PhraseTreeChildSlot> children;

    std::optional<std::size_t> findKey(std::uint32_t key) const;
};

// Reads and checks the node at offset: counts must fit in the file, keys must
// ascend, data offsets must lie in the target file and children after the
// node. nullptr (reported) when the node cannot be read or is damaged.
std::unique_ptr<PhraseTreeFileNode> readFileNode(StoreReader& tree, std::int64_t offset, const StoreReader& target);

}  // namespace lexicon
