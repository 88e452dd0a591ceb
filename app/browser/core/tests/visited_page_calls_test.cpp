#include <gtest/gtest.h>

#include "app/browser/core/visited_page_calls.h"

namespace browser {
namespace {

// What a dictionary text or a page could put into a value must stay inside its string literal.
TEST(VisitedPageCallsTest, ValuesGoInAsStringLiterals) {
    const std::u16string hostile = u"\"); document.title = 'x'; (\"</script>\r\n";
    for (const std::u16string& call : {InjectionCall(hostile, hostile, hostile), SwitchCall(hostile),
                                       LookupAnswerCall(hostile, hostile)}) {
        EXPECT_EQ(call.find(u"\"); document.title"), std::u16string::npos);
        EXPECT_EQ(call.find(u"</script>"), std::u16string::npos);
    }
}

TEST(VisitedPageCallsTest, TheAnswerNamesTheCharacterItBelongsTo) {
    const std::u16string call = LookupAnswerCall(u"中", u"<b>x</b>", 2, 14);
    EXPECT_NE(call.find(u"wrd.textContent != character"), std::u16string::npos);
    // With the word's reach on either side, for the highlight.
    EXPECT_TRUE(call.ends_with(u"})(\"中\", \"\\u003Cb\\u003Ex\\u003C/b\\u003E\", 2, 14)"));
    EXPECT_EQ(StepCall(-1), u"typeof tavelin_step == 'function' ? tavelin_step(-1) : ''");
    EXPECT_EQ(StepCall(1), u"typeof tavelin_step == 'function' ? tavelin_step(1) : ''");
}

}  // namespace
}  // namespace browser
