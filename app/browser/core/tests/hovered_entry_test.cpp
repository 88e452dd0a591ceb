/*
 * Follows a hover from the lookup argument to the finished pop-up markup, using the small
 * dictionary and maps of the fixture. ParseLookupArgument marks the hovered character, and
 * HoveredEntryFor finds the longest dictionary word holding it and returns the word, its reach on
 * both sides and the HTML. The tests cover the choice of word, traditional characters, characters
 * without a code, and the escaping and inline styling of the markup.
 */
#include <gtest/gtest.h>

#include "app/browser/core/hovered_entry.h"
#include "app/study/lexicon_loader.h"
#include "browser_lexicon_fixture.h"
#include "lexicon/load_character_maps.h"

namespace browser {
namespace {

class HoveredEntryTest : public ::testing::Test {
protected:
    // The order matters: the data is written, its folder is made the current one, and only then is
    // the lexicon loaded, since LoadDictionaryStore is given no path.
    HoveredEntryTest() : previousFolder_(std::filesystem::current_path()) {
        testing::WriteBrowserLexicon(folder_.path());
        std::filesystem::current_path(folder_.path());
        study::LoadDictionaryStore(lexicon);
        lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, folder_ / "Documents");
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time folder_ goes away. The current folder belongs to the whole process and would
    // otherwise carry over into later tests.
    ~HoveredEntryTest() override { std::filesystem::current_path(previousFolder_); }

    // Takes the argument as a page sends it, before__character__after, and uses the default
    // display options.
    std::optional<HoveredEntry> Hover(std::u16string_view argument) {
        return HoveredEntryFor(lexicon, ParseLookupArgument(argument));
    }

    study::CLexicon lexicon;

private:
    lexicon::testing::TempFolder folder_;
    std::filesystem::path previousFolder_;
};

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }

// 中 and 中华 are in the dictionary too and also hold the hovered character; the seven-character name
// wins by length.
TEST_F(HoveredEntryTest, HoveringZhongShowsTheFullNameOfTheCountry) {
    std::optional<HoveredEntry> entry = Hover(u"我们__中__华人民共和国成立了");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->word, u"中华人民共和国");
    EXPECT_TRUE(Contains(entry->html, u"<span style='font-size:24px;color:#0000FF '>中华人民共和国</span>"));
    EXPECT_TRUE(Contains(entry->html, u"<span style='font-size:24px;color:#A020F0 '> zhōng huá rén mín gòng hé guó </span>"));
    EXPECT_TRUE(Contains(entry->html, u"<span style='font-size:18px;color:#000000 '><font style='font-size:14px'>non-HSK"));
    EXPECT_TRUE(Contains(entry->html, u"People&#39;s Republic of China"));
    // The bytes are 中华 in UTF-8, the start of the word in the speaker's link.
    EXPECT_TRUE(Contains(entry->html, u"app:speakword?%E4%B8%AD%E5%8D%8E"));
    // The pop-up has to carry its looks in style attributes, so no class may be left over.
    EXPECT_FALSE(Contains(entry->html, u"class="));
    EXPECT_FALSE(Contains(entry->html, u"&nbsp;"));
}

TEST_F(HoveredEntryTest, TheHoveredCharacterDecides) {
    EXPECT_EQ(Hover(u"中华人民共和国__成__立了")->word, u"成立");
    EXPECT_EQ(Hover(u"__了__")->word, u"了");
    EXPECT_TRUE(Contains(Hover(u"__了__")->html, u"HSK1"));
    // 了 touches a word on each side, but no dictionary word joins it to either, so it stands
    // alone.
    EXPECT_EQ(Hover(u"成立__了__我们")->word, u"了");
    // 的 has a code in the maps but no dictionary line. The next two cases hover a blank and name
    // no character at all.
    EXPECT_FALSE(Hover(u"我们__的__"));
    EXPECT_FALSE(Hover(u"__ __"));
    EXPECT_FALSE(Hover(u"中华人民"));
}

// The highlight covers the word: its characters before and after the hovered one.
TEST_F(HoveredEntryTest, TheEntryTellsHowFarTheWordReaches) {
    struct Case {
        std::u16string_view argument;
        std::u16string_view word;
        std::size_t before, after;
    };
    // before + 1 + after is the length of the word: for 和 that is 5 + 1 + 1 = 7. The 我们 in front
    // of the name is not counted.
    for (const Case& c : {Case{u"我们__中__华人民共和国成立了", u"中华人民共和国", 0, 6},
                          Case{u"我们中华人民共__和__国成立了", u"中华人民共和国", 5, 1},
                          Case{u"中华人民共和__国__成立了", u"中华人民共和国", 6, 0},
                          Case{u"中华人民共和国成__立__了", u"成立", 1, 0},
                          Case{u"__了__", u"了", 0, 0}}) {
        std::optional<HoveredEntry> entry = Hover(c.argument);
        ASSERT_TRUE(entry) << std::string(c.argument.begin(), c.argument.end());
        EXPECT_EQ(entry->word, c.word);
        EXPECT_EQ(entry->before, c.before) << std::string(c.argument.begin(), c.argument.end());
        EXPECT_EQ(entry->after, c.after);
    }
}

// The dictionary holds simplified forms only, so 國 and 華 must be mapped before the search. The
// pop-up then shows the simplified word, not the characters of the page.
TEST_F(HoveredEntryTest, TraditionalCharactersFindTheirSimplifiedWord) {
    struct Case {
        std::u16string_view argument;
        std::u16string_view word;
    };
    const Case cases[] = {{u"__中__華人民共和國成立了", u"中华人民共和国"},
                          {u"中華人民共和__國__成立了", u"中华人民共和国"},
                          {u"中__華__", u"中华"},
                          {u"__國__", u"国"}};
    for (const Case& c : cases) {
        std::optional<HoveredEntry> entry = Hover(c.argument);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->word, c.word);
        EXPECT_TRUE(Contains(entry->html, u"#0000FF '>" + std::u16string(c.word) + u"</span>"));
    }
}

// Calls HoveredEntryFor directly, because Hover passes no options. The third tone of wǒ and the
// neutral tone of men get different colours, and the ruby above the word uses the same colour as
// the pinyin line.
TEST_F(HoveredEntryTest, ThePopupCarriesPinyinOverTheWordAndToneColours) {
    std::optional<HoveredEntry> entry =
        HoveredEntryFor(lexicon, ParseLookupArgument(u"__我__们"), {true, study::ToneColours::Pinyin});
    ASSERT_TRUE(entry);
    EXPECT_TRUE(Contains(entry->html, u"#0000FF '><ruby>我<rt style='color:#1F9A1F'>wǒ</rt>"));
    EXPECT_TRUE(Contains(entry->html, u"<span style='color:#1F9A1F'>wǒ</span> <span style='color:#808080'>men</span>"));
}

// A character without a GBK code is never part of a word, and the word beside it is still found.
TEST_F(HoveredEntryTest, CharactersOutsideTheMapsFindNothing) {
    EXPECT_FALSE(Hover(u"中__☃__"));
    EXPECT_EQ(Hover(u"__中__☃")->word, u"中");
}

// The dictionary line for 测试 contains markup. Its quotes must be escaped as well as its angle
// brackets, since the pop-up's own markup uses quoted attributes.
TEST_F(HoveredEntryTest, DictionaryTextIsEscaped) {
    std::optional<HoveredEntry> entry = Hover(u"__测__试");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(Contains(entry->html, u"<img src=x"));
    EXPECT_FALSE(Contains(entry->html, u"<script>"));
    EXPECT_TRUE(Contains(entry->html, u"&lt;img src=x onerror=&quot;document.title=&#39;hacked&#39;&quot;&gt;"));
    EXPECT_TRUE(Contains(entry->html, u"&lt;script&gt;alert(1)&lt;!-- "));
}

// Needs no lexicon and so no fixture. A class the function does not know passes through unchanged.
TEST(InlineStyledTest, EachClassSpanGetsItsLooks) {
    EXPECT_EQ(InlineStyled(u"<span class='word'>W</span><span class='pinyin'>P</span><span class='english'>E</span>"
                           u"<span class='other'>O</span>"),
              u"<span style='font-size:24px;color:#0000FF '>W</span><span style='font-size:24px;color:#A020F0 '>P</span>"
              u"<span style='font-size:18px;color:#000000 '>E</span><span class='other'>O</span>");
}

}  // namespace
}  // namespace browser
