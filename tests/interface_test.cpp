/*
 * Checks that permute only reorders bytes and that unpermute restores them.
 */
#include <tavelin/interface.h>

#include <gtest/gtest.h>

#include <algorithm>

TEST(InterfacePermutation, IsABijectionThatUndoesItselfForEveryLength) {
    for (std::size_t n = 0; n < 600; ++n) {
        std::string text;
        // Any 256 bytes in a row differ, so a misplaced byte shows.
        for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(i * 7 + 1));
        const std::string scrambled = tavelin::permute(text);
        ASSERT_EQ(scrambled.size(), n);
        EXPECT_EQ(tavelin::unpermute(scrambled), text) << "length " << n;
        std::string sortedIn = text, sortedOut = scrambled;
        std::sort(sortedIn.begin(), sortedIn.end());
        std::sort(sortedOut.begin(), sortedOut.end());
        EXPECT_EQ(sortedIn, sortedOut) << "length " << n;
    }
}

TEST(InterfacePermutation, ActuallyMovesBytes) {
    // Bytes come by turns from front and back: a, f, b, e, c, d.
    EXPECT_EQ(tavelin::permute("abcdef"), "afbecd");
}
