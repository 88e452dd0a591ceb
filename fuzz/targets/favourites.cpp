// WebFavourites.txt as any file: what is read is written and read back as
// as many entries, through the file functions the browser page uses; from the
// first save on, every save gives the same entries back. (The first save may
// change a piece: a name that begins with a byte-order mark loses it, as the
// mark then leads the file, and a piece ending in a space or carriage return
// before the line's end loses that to the line's trimming.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/browser/core/favourites.h"
#include "app/browser/core/favourites_file.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = browser::FavouritesPath(fuzz::scratchFolder() / "documents");
    fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = browser::ReadFavouritesFile(file);
    if (!read) std::abort();
    if (!browser::WriteFavouritesFile(file, *read)) std::abort();
    const auto again = browser::ReadFavouritesFile(file);
    if (!again || again->size() != read->size()) std::abort();
    if (!browser::WriteFavouritesFile(file, *again) || browser::ReadFavouritesFile(file) != again) std::abort();
    return 0;
}
