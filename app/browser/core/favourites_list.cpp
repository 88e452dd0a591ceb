/*
 * Keeps the favourites in stored order and sorts a fresh copy whenever rows are needed. A row is
 * an index into that copy, so Delete needs the byName the rows were shown with; sequence leads
 * back to the stored entry.
 */
#include "app/browser/core/favourites_list.h"

#include <algorithm>

namespace browser {

// Counts entries_ because the parameter has been moved from by then, so entries_ must stay
// declared before nextSequence_.
FavouritesList::FavouritesList(std::vector<FavouriteEntry> entries)
    : entries_(std::move(entries)), nextSequence_(static_cast<std::int32_t>(entries_.size())) {}

std::vector<FavouriteEntry> FavouritesList::Displayed(bool byName) const {
    std::vector<FavouriteEntry> shown = entries_;
    std::stable_sort(shown.begin(), shown.end(), [byName](const FavouriteEntry& a, const FavouriteEntry& b) {
        if (byName && a.name != b.name) return a.name < b.name;
        return a.sequence < b.sequence;
    });
    return shown;
}

int FavouritesList::Add(std::u16string name, std::u16string address, bool byName) {
    entries_.push_back({std::move(name), std::move(address), ++nextSequence_});
    const FavouriteEntry& added = entries_.back();
    std::vector<FavouriteEntry> shown = Displayed(byName);
    // An older entry with the same name and address can come first; its row is then the one
    // returned.
    auto same = std::find_if(shown.begin(), shown.end(), [&added](const FavouriteEntry& entry) {
        return entry.name == added.name && entry.address == added.address;
    });
    return static_cast<int>(same - shown.begin());
}

std::optional<int> FavouritesList::Delete(int row, bool byName) {
    std::vector<FavouriteEntry> shown = Displayed(byName);
    // A row out of range also gives nothing, and the list stays unchanged.
    if (row < 0 || row >= static_cast<int>(shown.size())) return std::nullopt;
    std::int32_t removed = shown[static_cast<std::size_t>(row)].sequence;
    std::erase_if(entries_, [removed](const FavouriteEntry& entry) { return entry.sequence == removed; });
    if (entries_.empty()) return std::nullopt;
    // Deleting row 3 of four leaves three entries, so min(3, 2) selects row 2.
    return std::min(row, static_cast<int>(entries_.size()) - 1);
}

}  // namespace browser
