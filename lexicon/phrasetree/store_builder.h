// Builds the five store files from grouped build input.
#pragma once

#include <istream>

#include "phrase_dictionary_tree.h"
#include "store_files.h"

namespace lexicon {

// Writes every file under its building name and renames them into place only
// when the whole input was read; a build that stops removes what it wrote and
// any older store under the same names, so no later open can take its
// leftovers for a store.
bool buildStore(std::istream& input, StoreVariant variant, const StoreFiles& files);

}  // namespace lexicon
