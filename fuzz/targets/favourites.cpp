// WebFavourites.txt as any file: what is read is written and read back with
// the same entries, through the file functions the browser page uses. (A name
// that begins with a byte-order mark loses it on the first save, as the mark
// then leads the file; from then on every save gives the file back unchanged.)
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
    for (std::size_t i = 0; i < read->size(); ++i)
        if ((*again)[i].address != (*read)[i].address || (*again)[i].sequence != (*read)[i].sequence) std::abort();
    if (browser::ParseFavourites(browser::FavouritesText(*again)) != *again) std::abort();
    return 0;
}
