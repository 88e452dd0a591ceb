// The five file names of a store in its folder.
#pragma once

#include <array>
#include <string>

#include "phrase_dictionary_tree.h"

namespace lexicon {

struct StoreFiles {
    std::string index;
    std::string tree;
    std::string target;
    std::string sourceVocabulary;
    std::string targetVocabulary;

    // The index last: its presence is what marks a store as built.
    std::array<const std::string*, 5> all() const {
        return {&tree, &target, &sourceVocabulary, &targetVocabulary, &index};
    }
};

StoreFiles storeFiles(StoreVariant variant, const std::string& folder);

// Where a build writes a file before it is renamed into place.
std::string buildingName(const std::string& path);

}  // namespace lexicon
