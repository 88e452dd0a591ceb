/*
 * Each test here writes a small spelling list to a file, loads it into a TrueCaser and compares
 * respelt text with the exact string expected. The list must be loaded before any text is respelt,
 * since both steps share the fixture's one caser.
 */
#include <gtest/gtest.h>

#include <string>

#include "test_folder.h"
#include "true_caser.h"

namespace qelto {
namespace {

class TrueCaserTest : public ::testing::Test {
protected:
    // Taking the text by value gives apply() a private copy to edit in place, so string literals
    // can be passed.
    std::string respelt(std::string text) {
        caser.apply(text);
        return text;
    }
    void load(const std::string& spellings) {
        std::string error;
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(caser.load(folder.write("truecase.txt", spellings), error)) << error;
    }

    testing::TestFolder folder;
    TrueCaser caser;
};

TEST_F(TrueCaserTest, RespellsNamesWholeWordsAndCompoundsOfKnownWords) {
    load("#true-caser 6\nChina\nKorea\nRussia\nSouth Korea\nNew York\nNew York Times\n");
    // "south" alone stays lower case because only "South Korea" is listed, so "South" across the
    // empty phrase proves a joined match. "one-china" stays as it is: "one" is not listed.
    struct Case {
        const char* text;
        const char* respelt;
    } cases[] = {
        {" || 0 :: south korea and china", " || 0 :: South Korea and China"},
        {" || 0 :: the south wind of korea", " || 0 :: the south wind of Korea"},
        // The longest name wins, also when its words lie in neighbouring phrases.
        {" || 0 :: the new york times || 101 :: new york", " || 0 :: the New York Times || 101 :: New York"},
        {" || 0 :: new || 101 :: york || 202 :: times", " || 0 :: New || 101 :: York || 202 :: Times"},
        {" || 0 :: new ||  york", " || 0 :: new ||  york"},
        {" || 0 :: south || 1 ::  || 202 :: korea", " || 0 :: South || 1 ::  || 202 :: Korea"},
        {" || 0 :: china-russia talks , one-china , china-russia-", " || 0 :: China-Russia talks , one-china , China-Russia-"},
        {" || 0 :: chinatown chinas -china china-", " || 0 :: chinatown chinas -china china-"},
        {"south korea", "South Korea"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(respelt(c.text), c.respelt) << c.text;
}

}  // namespace
}  // namespace qelto
