// The user's favourite pages and the text of "WebFavourites.txt": UTF-8, one
// entry a line, the name, "|||" and the address.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace browser {

struct FavouriteEntry {
    std::u16string name;
    std::u16string address;  // only ever navigated to
    std::int32_t sequence = 0;  // order of addition
    bool operator==(const FavouriteEntry&) const = default;
};

// Each line trimmed of spaces, tabs, CR and LF; a line without "|||" or that
// is not UTF-8 is dropped, pieces after the address are ignored. Sequence
// numbers 1, 2, 3 ... in file order. A leading byte-order mark is skipped.
std::vector<FavouriteEntry> ParseFavourites(std::string_view utf8);

// Lines in ascending sequence, without byte-order mark; an empty list is the
// byte-order mark alone.
std::string FavouritesText(std::vector<FavouriteEntry> entries);

}  // namespace browser
