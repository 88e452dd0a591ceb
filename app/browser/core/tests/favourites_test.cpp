/*
 * Checks the text form of the favourites in both directions: ParseFavourites numbers the usable
 * lines, and FavouritesText writes entries back in the order of their numbers.
 */
#include <gtest/gtest.h>

#include "app/browser/core/favourites.h"

namespace browser {
namespace {

using Entries = std::vector<FavouriteEntry>;

// Lines without a separator, blank lines and lines that are not UTF-8 are skipped and use up no
// number, so the nameless entry is 3. An empty name is allowed, and whatever follows a second
// separator is dropped.
TEST(FavouritesTextTest, LinesAreTrimmedSplitAndNumberedInFileOrder) {
    const std::string text =
        " \tSina|||https://www.sina.com.cn/\r\n"
        "no separator here\n"
        "\n"
        "中文|||https://example.org/a|||more|||and more\r\n"
        "\xFF\xFE broken|||https://example.org/broken\n"
        "|||https://example.org/nameless\n"
        "last|||https://example.org/last";
    EXPECT_EQ(ParseFavourites(text), (Entries{{u"Sina", u"https://www.sina.com.cn/", 1},
                                             {u"中文", u"https://example.org/a", 2},
                                             {u"", u"https://example.org/nameless", 3},
                                             {u"last", u"https://example.org/last", 4}}));
}

TEST(FavouritesTextTest, ByteOrderMarkAndEmptyText) {
    EXPECT_TRUE(ParseFavourites("").empty());
    EXPECT_TRUE(ParseFavourites("\xEF\xBB\xBF").empty());
    // The literal is split because a hex escape would otherwise take the following "a" as another
    // digit.
    EXPECT_EQ(ParseFavourites("\xEF\xBB\xBF" "a|||b\n"), (Entries{{u"a", u"b", 1}}));
}

// The numbers 5, 2, 9 only decide the order of the lines. They are not stored, so reading back
// gives 1, 2, 3.
TEST(FavouritesTextTest, WrittenInAscendingSequenceAndReadBack) {
    Entries entries{{u"C", u"https://c/", 5}, {u"A", u"https://a/", 2}, {u"名字", u"https://b/?q=1&r=2", 9}};
    const std::string text = FavouritesText(entries);
    EXPECT_EQ(text, "A|||https://a/\nC|||https://c/\n名字|||https://b/?q=1&r=2\n");
    EXPECT_EQ(ParseFavourites(text),
              (Entries{{u"A", u"https://a/", 1}, {u"C", u"https://c/", 2}, {u"名字", u"https://b/?q=1&r=2", 3}}));
}

TEST(FavouritesTextTest, AnEmptyListIsTheByteOrderMarkAlone) { EXPECT_EQ(FavouritesText({}), "\xEF\xBB\xBF"); }

}  // namespace
}  // namespace browser
