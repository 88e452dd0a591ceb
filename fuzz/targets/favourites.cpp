// WebFavourites.txt as any file: what is read is written and read back as
// as many entries, through the file functions the browser page uses; from the
// first save on, every save gives the same entries back. (The first save may
// change a piece ending in a space or carriage return before the line's end,
// which the line's trimming takes; and the first entry's name loses a leading
// byte-order mark on every save, as the mark then leads the file, and with it
// the blanks that the mark kept from the trimming.)
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/browser/core/favourites.h"
#include "app/browser/core/favourites_file.h"
#include "quiet_output.h"
#include "scratch_folder.h"

namespace {

bool sameEntries(std::vector<browser::FavouriteEntry> a, std::vector<browser::FavouriteEntry> b) {
    for (auto* list : {&a, &b})
        for (auto& entry : *list) entry.name.erase(0, entry.name.find_first_not_of(u"\uFEFF \t\r\n"));
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietOutput();
    const auto documents = fuzz::scratchFolder() / "documents";
    std::filesystem::remove_all(documents);  // backups and set-aside lines of the run before
    const auto file = browser::FavouritesPath(documents);
    fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = browser::ReadFavouritesFile(file);
    if (!read) std::abort();
    if (!browser::WriteFavouritesFile(file, *read)) std::abort();
    const auto again = browser::ReadFavouritesFile(file);
    if (!again || again->size() != read->size()) std::abort();
    if (!browser::WriteFavouritesFile(file, *again)) std::abort();
    const auto third = browser::ReadFavouritesFile(file);
    if (!third || !sameEntries(*third, *again)) std::abort();
    return 0;
}
