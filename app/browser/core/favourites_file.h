// "WebFavourites.txt" in the "Tavelin" folder of the user's documents.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/browser/core/favourites.h"
#include "lexicon/file_status.h"

namespace browser {

std::filesystem::path FavouritesPath(const std::filesystem::path& documentsFolder);

// Creates the folder and an empty file where they are missing; an existing
// file is left as it is.
void EnsureFavouritesFile(const std::filesystem::path& file);

// Nothing when the file cannot be read. Lines that cannot be read (not UTF-8,
// a NUL byte) are reported in one message; the next write sets them aside.
std::optional<std::vector<FavouriteEntry>> ReadFavouritesFile(const std::filesystem::path& file);

// Replaces the file durably under a lock on its folder (written under a
// temporary name, flushed and renamed into place, so that an interrupted
// write leaves the previous file whole), keeps the previous content as the
// ".bak" copy and moves its unreadable lines to their own file.
lexicon::FileStatus WriteFavouritesFile(const std::filesystem::path& file, const std::vector<FavouriteEntry>& entries);

// The same after applying to what the file holds now the additions and
// removals that turned `opened` (the entries read when the dialog opened)
// into `entries`, so that another instance's changes are kept. The entries
// saved, in file order, go back in `entries`.
lexicon::FileStatus SaveFavourites(const std::filesystem::path& file, const std::vector<FavouriteEntry>& opened,
                                   std::vector<FavouriteEntry>& entries);

// What a dialog whose save failed held, kept by the browser page for the next
// dialog to start from and save again.
struct UnsavedFavourites {
    std::vector<FavouriteEntry> opened;
    std::vector<FavouriteEntry> entries;
};

}  // namespace browser
