// The favourites dialog's list: the entries, their display order and the row
// that is selected after an addition or a deletion.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/browser/core/favourites.h"

namespace browser {

class FavouritesList {
public:
    // The next addition gets the number of entries read plus one.
    explicit FavouritesList(std::vector<FavouriteEntry> entries);

    const std::vector<FavouriteEntry>& entries() const { return entries_; }

    // By name (compared unit by unit by code value) or by sequence.
    std::vector<FavouriteEntry> Displayed(bool byName) const;

    // The row to select: the first one showing an entry of this name and address.
    int Add(std::u16string name, std::u16string address, bool byName);

    // Removes the entry shown in the row; the row to select afterwards (the
    // same position, or the new last row), nothing when the list is empty.
    std::optional<int> Delete(int row, bool byName);

private:
    std::vector<FavouriteEntry> entries_;
    std::int32_t nextSequence_;
};

}  // namespace browser
