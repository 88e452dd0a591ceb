/*
 * Checks which app: addresses ParseBrowserVerb turns into a lookup or speak verb, and what text
 * each verb then carries.
 */
#include <gtest/gtest.h>

#include "app/browser/core/browser_verbs.h"

namespace browser {
namespace {

// Dereferences the parsed address unchecked, so each address used here must be one that
// ParseAppAddress accepts, the bare "app:" included.
BrowserVerb Parse(std::u16string_view address) { return ParseBrowserVerb(*study::ParseAppAddress(address)); }

// Near misses stand beside the foreign verbs: "Lookup" differs only in case, and speakword has no
// text to speak.
TEST(BrowserVerbsTest, OnlyTheDictionaryVerbsAreTaken) {
    for (std::u16string_view address :
         {u"app:knowThis?0-0", u"app:notKnowThis?0-0", u"app:translate?0", u"app:speak?0", u"app:review?0-0@1",
          u"app:gotoAdvanced?0", u"app:fullSearch?中", u"app:tagKnown", u"app:reveal?1", u"app:setDirection?1",
          u"app:Lookup?a__b__c", u"app:speakword", u"app:speakword?", u"app:"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(Parse(address))) << std::string(address.begin(), address.end());
    }
}

TEST(BrowserVerbsTest, LookupTakesTheHoveredText) {
    BrowserVerb verb = Parse(u"app:lookup?我们__中__华人");
    ASSERT_TRUE(std::holds_alternative<LookupVerb>(verb));
    EXPECT_EQ(std::get<LookupVerb>(verb).hovered.text, u"我们中华人");
    // 我们 fills positions 0 and 1, so the hovered 中 is at 2 in the joined text.
    EXPECT_EQ(std::get<LookupVerb>(verb).hovered.position, 2u);
    // A lookup without a hovered character still empties the pop-up.
    EXPECT_TRUE(std::holds_alternative<LookupVerb>(Parse(u"app:lookup")));
}

TEST(BrowserVerbsTest, ALongTextToSpeakIsCut) {
    EXPECT_EQ(std::get<SpeakVerb>(Parse(u"app:speakword?中华")).text, u"中华");
    std::u16string text(1000, u'字');
    EXPECT_EQ(std::get<SpeakVerb>(Parse(u"app:speakword?" + text)).text, text.substr(0, kLongestSpokenText));
    // A character outside the basic plane is not cut in two.
    std::u16string astral = std::u16string(kLongestSpokenText - 1, u'字') + u"\U00020000" + u"字";
    // The pair's first half is the last unit within the limit and its second half the first one
    // beyond it. The cut therefore moves back by one unit and drops the whole character.
    EXPECT_EQ(std::get<SpeakVerb>(Parse(u"app:speakword?" + astral)).text, astral.substr(0, kLongestSpokenText - 1));
}

}  // namespace
}  // namespace browser
