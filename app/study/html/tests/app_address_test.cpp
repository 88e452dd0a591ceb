/*
 * Pins down how "app:" addresses and their arguments are read. An address is first split into verb
 * and argument, and the argument is then read as a number, as a word id or as a review mark, each
 * with its own rule for input of another form: numbers fall back to 0, the other two give no
 * value.
 */
#include <gtest/gtest.h>

#include "app/study/html/app_address.h"

namespace study {
namespace {

// The verb and argument are compared only when isApp is true.
struct AddressCase {
    std::u16string_view address;
    bool isApp;
    std::u16string_view verb;
    std::u16string_view argument;
};

// The prefix must stand at the very start and in lower case. Only the first question mark splits,
// so "lookup?1-2?x" keeps "1-2?x" as its argument, and an empty verb still parses.
const AddressCase kAddresses[] = {
    {u"app:tagKnown", true, u"tagKnown", u""},
    {u"app:speak?3", true, u"speak", u"3"},
    {u"app:lookup?1-2?x", true, u"lookup", u"1-2?x"},
    {u"app:?7", true, u"", u"7"},
    {u"about:blank", false, u"", u""},
    {u"res://Tavelin.exe/#2000", false, u"", u""},
    {u"App:speak?1", false, u"", u""},
    {u"xapp:speak?1", false, u"", u""},
};

TEST(AppAddressTest, VerbIsUpToTheFirstQuestionMark) {
    for (const AddressCase& c : kAddresses) {
        std::optional<AppAddress> parsed = ParseAppAddress(c.address);
        ASSERT_EQ(parsed.has_value(), c.isApp) << std::string(c.address.begin(), c.address.end());
        if (!parsed) continue;
        EXPECT_EQ(parsed->verb, c.verb);
        EXPECT_EQ(parsed->argument, c.argument);
    }
}

// A number too large for the result gives 0 like a text without digits, so a caller can't tell
// either from a real 0.
TEST(AppAddressTest, NumbersAreTheLeadingDigitsAndZeroWithoutThem) {
    EXPECT_EQ(LeadingNumber(u"12"), 12);
    EXPECT_EQ(LeadingNumber(u"12abc"), 12);
    EXPECT_EQ(LeadingNumber(u"abc"), 0);
    EXPECT_EQ(LeadingNumber(u""), 0);
    EXPECT_EQ(LeadingNumber(u"-3"), 0);
    EXPECT_EQ(LeadingNumber(u"99999999999999999999"), 0);
}

// Only the dash is required: "x-" parses as clause 0, word 0, because each side falls back to 0.
TEST(AppAddressTest, WordIdsNeedTheirDash) {
    std::optional<WordId> id = ParseWordId(u"3-14");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->clause, 3);
    EXPECT_EQ(id->word, 14);
    id = ParseWordId(u"x-");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->clause, 0);
    EXPECT_EQ(id->word, 0);
    EXPECT_FALSE(ParseWordId(u"3"));
    EXPECT_EQ(WordIdText(3, 14), u"3-14");
}

// The mark must be exactly one of the characters 0, 1 or 2 after the @; "1x" is refused where
// LeadingNumber would have read 1.
TEST(AppAddressTest, ReviewTakesOnlyTheThreeMarks) {
    std::optional<ReviewArgument> review = ParseReviewArgument(u"1-2@2");
    ASSERT_TRUE(review);
    EXPECT_EQ(review->id, u"1-2");
    EXPECT_EQ(review->mark, ReviewMark::Known);
    EXPECT_EQ(ParseReviewArgument(u"1-2@0")->mark, ReviewMark::None);
    EXPECT_EQ(ParseReviewArgument(u"1-2@1")->mark, ReviewMark::ToLearn);
    EXPECT_FALSE(ParseReviewArgument(u"1-2@3"));
    EXPECT_FALSE(ParseReviewArgument(u"1-2@"));
    EXPECT_FALSE(ParseReviewArgument(u"1-2@1x"));
    EXPECT_FALSE(ParseReviewArgument(u"1-2"));
}

}  // namespace
}  // namespace study
