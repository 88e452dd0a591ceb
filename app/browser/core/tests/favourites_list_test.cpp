/*
 * Checks the list behind the favourites dialog without any file on disk. FavouritesList keeps its
 * entries in order of addition and sorts only for display, so the rows that Add and Delete take or
 * return depend on the sorted flag passed with the call. Most lists start from text through
 * ParseFavourites, which numbers the entries from 1.
 */
#include <gtest/gtest.h>

#include "app/browser/core/favourites.h"
#include "app/browser/core/favourites_list.h"

namespace browser {
namespace {

// Reduces entries to their names, so that a test on order need not spell out addresses and
// sequence numbers.
std::vector<std::u16string> Names(const std::vector<FavouriteEntry>& entries) {
    std::vector<std::u16string> names;
    for (const FavouriteEntry& entry : entries) names.push_back(entry.name);
    return names;
}

using Names_ = std::vector<std::u16string>;

TEST(FavouritesListTest, AdditionOrderIsKeptAndSortingIsByName) {
    FavouritesList list({});
    EXPECT_EQ(list.Add(u"C", u"https://c/", false), 0);
    EXPECT_EQ(list.Add(u"A", u"https://a/", false), 1);
    // B is the third entry added, but the flag asks for its row in the sorted view, which is 1.
    EXPECT_EQ(list.Add(u"B", u"https://b/", true), 1);  // shown sorted: A, B, C
    EXPECT_EQ(Names(list.Displayed(false)), (Names_{u"C", u"A", u"B"}));
    EXPECT_EQ(Names(list.Displayed(true)), (Names_{u"A", u"B", u"C"}));

    // Reopened, unsorted, the list is as it was added.
    FavouritesList reopened(ParseFavourites(FavouritesText(list.entries())));
    EXPECT_EQ(Names(reopened.Displayed(false)), (Names_{u"C", u"A", u"B"}));
}

// Plain code unit order without a locale: B 0x42, Z 0x5A, a 0x61, b 0x62, 中 0x4E2D. Capitals
// therefore come before all small letters.
TEST(FavouritesListTest, NamesCompareByCodeValue) {
    FavouritesList list({});
    for (const char16_t* name : {u"b", u"中", u"B", u"a", u"Z"}) list.Add(name, u"https://x/", false);
    EXPECT_EQ(Names(list.Displayed(true)), (Names_{u"B", u"Z", u"a", u"b", u"中"}));
}

TEST(FavouritesListTest, SequenceNumbersFollowTheEntriesReadAndNeverGoBack) {
    FavouritesList list(ParseFavourites("one|||https://1/\ntwo|||https://2/\n"));
    list.Add(u"three", u"https://3/", false);
    // Removes "three", which held number 3. The next entry still gets 4, so a number is not used
    // twice within one list.
    ASSERT_EQ(list.Delete(2, false), std::optional<int>(1));
    list.Add(u"four", u"https://4/", false);
    std::vector<std::int32_t> sequences;
    for (const FavouriteEntry& entry : list.Displayed(false)) sequences.push_back(entry.sequence);
    EXPECT_EQ(sequences, (std::vector<std::int32_t>{1, 2, 4}));
}

TEST(FavouritesListTest, DeletingSelectsTheSamePositionOrTheNewLastRow) {
    FavouritesList list(ParseFavourites("a|||1\nb|||2\nc|||3\nd|||4\n"));
    EXPECT_EQ(list.Delete(1, false), std::optional<int>(1));  // b gone, c now in row 1
    EXPECT_EQ(Names(list.Displayed(false)), (Names_{u"a", u"c", u"d"}));
    EXPECT_EQ(list.Delete(2, false), std::optional<int>(1));  // the last row: the new last row
    EXPECT_EQ(Names(list.Displayed(false)), (Names_{u"a", u"c"}));
    EXPECT_EQ(list.Delete(0, false), std::optional<int>(0));
    EXPECT_EQ(list.Delete(0, false), std::nullopt);  // the only row: nothing left to select
    EXPECT_TRUE(list.entries().empty());
    EXPECT_EQ(FavouritesText(list.entries()), "\xEF\xBB\xBF");
}

TEST(FavouritesListTest, DeletingASortedRowRemovesTheEntryShownThere) {
    FavouritesList list(ParseFavourites("c|||3\na|||1\nb|||2\n"));
    // Row 0 of the sorted view is a, which is stored second; deleting by stored position would
    // remove c instead.
    EXPECT_EQ(list.Delete(0, true), std::optional<int>(0));
    EXPECT_EQ(Names(list.Displayed(false)), (Names_{u"c", u"b"}));
}

TEST(FavouritesListTest, TheSamePageTwiceGivesTwoEntriesAndSelectsTheFirst) {
    FavouritesList list(ParseFavourites("x|||https://x/\n"));
    EXPECT_EQ(list.Add(u"Page", u"https://p/", false), 1);
    // The new entry lands in row 2, but an equal one is already in row 1, and the first match is
    // the row returned.
    EXPECT_EQ(list.Add(u"Page", u"https://p/", false), 1);
    EXPECT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.Add(u"Page", u"https://p/", true), 0);  // sorted, "Page" comes before "x"
}

}  // namespace
}  // namespace browser
