// The index file: root offset of the tree of every first word, after the
// header of the phrase-table variant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "phrase_dictionary_tree.h"
#include "store_file.h"

namespace lexicon {

struct StoreIndex {
    std::uint32_t lineCount = 0;       // L, phrase table only
    float meanSourceLength = 0.0f;     // M, phrase table only
    std::vector<std::int64_t> roots;   // -1: no phrase starts with the word
};

// Reads the whole index and checks it: the entry count must match the file's
// size exactly and every root must lie in the tree file. False (reported,
// naming both files when a root is outside) otherwise.
bool readIndexFile(const std::string& path, StoreVariant variant, const StoreReader& tree, StoreIndex& index);

}  // namespace lexicon
