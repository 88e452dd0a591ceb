// "WebFavourites.txt" in the "Tavelin" folder of the user's documents.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/browser/core/favourites.h"

namespace browser {

std::filesystem::path FavouritesPath(const std::filesystem::path& documentsFolder);

// Creates the folder and an empty file where they are missing; an existing
// file is left as it is.
void EnsureFavouritesFile(const std::filesystem::path& file);

// Nothing when the file cannot be read.
std::optional<std::vector<FavouriteEntry>> ReadFavouritesFile(const std::filesystem::path& file);

// Written under a temporary name and renamed into place, so that an
// interrupted write leaves the previous file whole. False when it failed.
bool WriteFavouritesFile(const std::filesystem::path& file, const std::vector<FavouriteEntry>& entries);

}  // namespace browser
