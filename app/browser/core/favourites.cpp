/*
 * Turns the favourites text into entries and back; parsing numbers the entries by their place and
 * writing sorts by that number, so their order survives the round trip.
 */
#include "app/browser/core/favourites.h"

#include <algorithm>
#include <optional>

#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace browser {

namespace {

constexpr std::string_view kSeparator = "|||";

}  // namespace

std::vector<FavouriteEntry> ParseFavourites(std::string_view utf8) {
    if (utf8.starts_with(lexicon::kUtf8ByteOrderMark)) utf8.remove_prefix(lexicon::kUtf8ByteOrderMark.size());
    std::vector<FavouriteEntry> entries;
    for (std::string_view line : lexicon::splitLines(utf8)) {
        std::string trimmed = lexicon::trimWhitespace(line);
        if (trimmed.find(kSeparator) == std::string::npos) continue;
        // The separator was found above, so there is a second piece to read.
        std::vector<std::string> pieces = lexicon::splitAt(trimmed, kSeparator);
        std::optional<std::u16string> name = lexicon::utf8ToUtf16(pieces[0]);
        std::optional<std::u16string> address = lexicon::utf8ToUtf16(pieces[1]);
        if (!name || !address) continue;
        // Counts kept entries only, so a dropped line leaves no gap: a good, a bad and a good line
        // give 1 and 2.
        entries.push_back({std::move(*name), std::move(*address), static_cast<std::int32_t>(entries.size() + 1)});
    }
    return entries;
}

std::string FavouritesText(std::vector<FavouriteEntry> entries) {
    if (entries.empty()) return std::string(lexicon::kUtf8ByteOrderMark);
    // Stable, so entries with equal numbers keep the order they were given in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FavouriteEntry& a, const FavouriteEntry& b) { return a.sequence < b.sequence; });
    std::string text;
    for (const FavouriteEntry& entry : entries)
        text += lexicon::utf16ToUtf8(entry.name) + std::string(kSeparator) + lexicon::utf16ToUtf8(entry.address) + "\n";
    return text;
}

}  // namespace browser
