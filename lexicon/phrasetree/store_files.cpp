/*
 * Turns a variant and a folder into the paths of a store's files and derives the temporary name a
 * build uses for each.
 */
#include "store_files.h"

namespace lexicon {

StoreFiles storeFiles(StoreVariant variant, const std::string& folder) {
    const std::string at = folder + "/";
    // The values fill StoreFiles by position, so their order must follow its members.
    if (variant == StoreVariant::Dictionary)
        return {at + "ptnidx.dat", at + "ptntree.dat", at + "spl.dat", at + "ptnvoc.dat", at + "splvoc.dat"};
    return {at + "srcidx.dat", at + "srctree.dat", at + "tgt.dat", at + "srcvoc.dat", at + "tgtvoc.dat"};
}

// A suffix keeps the file in its final folder, so the rename stays within one file system.
std::string buildingName(const std::string& path) { return path + ".building"; }

}  // namespace lexicon
