#include "app/browser/core/favourites_file.h"

#include <fstream>
#include <system_error>

#include "lexicon/text_utils.h"

namespace browser {

std::filesystem::path FavouritesPath(const std::filesystem::path& documentsFolder) {
    return documentsFolder / "Tavelin" / "WebFavourites.txt";
}

void EnsureFavouritesFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Opened for appending, an existing file keeps its content.
    std::ofstream(file, std::ios::binary | std::ios::app);
}

std::optional<std::vector<FavouriteEntry>> ReadFavouritesFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = lexicon::readFileBytes(file);
    if (!bytes) return std::nullopt;
    return ParseFavourites(*bytes);
}

bool WriteFavouritesFile(const std::filesystem::path& file, const std::vector<FavouriteEntry>& entries) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (lexicon::writeFileBytes(temporary, FavouritesText(entries))) {
        std::filesystem::rename(temporary, file, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace browser
