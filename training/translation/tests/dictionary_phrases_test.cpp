/*
 * Checks how slash-separated dictionary definitions become English renderings, names,
 * cross-references and merged entries. The earlier tests hand definition strings straight to the
 * parsing functions; the later ones stream whole entry lines through readDictionaryTranslations,
 * where a word without renderings borrows them. The last test writes gathered renderings out and
 * reads them back. Each test builds its own input, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "dictionary_phrases.h"

namespace translation {
namespace {

// The name becomes part of the gtest test name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct RenderingCase {
    const char* name;
    const char* definitions;
    std::vector<Tokens> expected;
};

class DefinitionRenderings : public ::testing::TestWithParam<RenderingCase> {};

TEST_P(DefinitionRenderings, ShortRenderingsOfEachDefinition) {
    EXPECT_EQ(definitionRenderings(GetParam().definitions), GetParam().expected);
}

// Slashes separate definitions and semicolons the renderings inside one. Expected lists keep the
// order of appearance, and a comma that stays is a token of its own: "tall, thin" gives three
// tokens.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionRenderings,
    ::testing::Values(
        RenderingCase{"verbs_lose_to", "/to eat; to consume/to eat at (a cafeteria etc)/",
                      {{"eat"}, {"consume"}, {"eat", "at"}}},
        RenderingCase{"notes_and_cross_references_go", "/computer/CL:臺|台[tai2]/variant of 吃[chi1]/surname Neng/",
                      {{"computer"}}},
        RenderingCase{"capitals_lowered_punctuation_split", "/Beijing China/", {{"beijing", "china"}}},
        RenderingCase{"a_name_leaves_its_note_after_a_comma", "/Maryland, US state/Beijing, China/",
                      {{"maryland"}, {"beijing"}}},
        RenderingCase{"a_comma_after_other_words_stays", "/tall, thin/", {{"tall", ",", "thin"}}},
        RenderingCase{"notes_in_brackets_do_not_hide_the_renderings",
                      "/legume; pulse; bean; pea (CL:顆|颗[ke1],粒[li4]) (variant of 豆[dou4])/(old) stemmed cup or bowl/",
                      {{"legume"}, {"pulse"}, {"bean"}, {"pea"}}},
        RenderingCase{"long_explanations_go", "/the emergency number for law enforcement in China/", {}},
        RenderingCase{"repeats_once", "/good/good; fine/", {{"good"}, {"fine"}}}),
    [](const auto& info) { return info.param.name; });

// In the second case both definitions are long and only the first is used: without "(idiom)" and
// the leading "to" it leaves six words. Where a head is taken, the words after the dash or first
// comma are lost.
TEST(DictionaryDefinitions, LongDefinitionsFallBackToTheirFirstRenderingOrItsHead) {
    struct Case {
        const char* definitions;
        std::vector<Tokens> renderings;
    };
    const std::vector<Case> cases = {
        // The short renderings are enough; the long one is not taken.
        {"/the emergency number for law enforcement/police/", {{"police"}}},
        // None is short: the first of up to eight words, notes in brackets gone.
        {"/(idiom) to put aside differences and work together/to seek common ground and cooperate with others/",
         {{"put", "aside", "differences", "and", "work", "together"}}},
        // Longer still: the head before a dash (GBK), a comma or a colon.
        {"/autonomous region \xA8\x43 a provincial-level administrative division of China with self-governance/",
         {{"autonomous", "region"}}},
        {"/receive a great deal of respect, criticism, attention and other things besides/",
         {{"receive", "a", "great", "deal", "of", "respect"}}},
        // A reference is no rendering, even as a fallback; "see" inside a rendering is one.
        {"/see \xB3\xD4[chi1] for the many meanings of this character in speech/", {}},
        {"/to see sb off/", {{"see", "sb", "off"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(readDefinitions(c.definitions).renderings, c.renderings) << c.definitions;
}

// One definition can give several names, as "Macao; Aomen" does, while "surname Ma" adds none. The
// eight-word committee name is kept whole and the ten-word department name gives nothing.
TEST(DictionaryDefinitions, NamesKeepTheirCase) {
    struct Case {
        const char* definitions;
        std::vector<std::string> names;
    } cases[] = {
        {"/Central Committee of the Communist Party of China, abbr. for X/", {"Central Committee of the Communist Party of China"}},
        {"/Xi Jinping (1953-), PRC politician/", {"Xi Jinping"}},
        {"/Macao; Aomen/surname Ma/", {"Macao", "Aomen"}},
        // Common words, a name ending in a link word or starting with one, notes and references are no names.
        {"/to eat/United States of/of China/", {}},
        {"/variant of Beijing/(old) Peking/", {}},
        {"/Organization Department of the Communist Party of China Central Committee/", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(nameRenderings(c.definitions), c.names) << c.definitions;
}

TEST(DictionaryDefinitions, CrossReferencesNameTheSimplifiedWord) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(readDefinitions("/variant of \xB3\xD4[chi1]/").references, Words{"\xB3\xD4"});
    // Of a pair written traditional|simplified only the part after the bar is kept, and references
    // from separate definitions follow in their order.
    EXPECT_EQ(readDefinitions("/old variant of \xC1\xCB|\xCE\xD2[wo3]/see also \xB3\xD4[chi1]/").references,
              (Words{"\xCE\xD2", "\xB3\xD4"}));
    // A GBK trail byte that reads as "|" or "[" ends no word: \x95\x7C and \x95\x5B are one character each.
    EXPECT_EQ(readDefinitions("/abbr. for \x95\x7C\x95\x5B[xx1]/").references, Words{"\x95\x7C\x95\x5B"});
    EXPECT_TRUE(readDefinitions("/to eat/").references.empty());
}

// References are followed one step only. The second word takes "eat" from the first; the third
// points to the second, which has only a borrowed rendering, so its pinyin "Ka3 wa3 nuo4" is
// lower-cased, stripped of tones and joined to "kawanuo".
TEST(DictionaryTranslations, WordsWithoutRenderingsTakeTheirReferencesOrElseTheirPinyin) {
    std::istringstream in(
        "\xB3\xD4||| [chi1] @@ /to eat/ @@ \xB3\xD4 @@ \xB3\xD4 ||| 999\n"
        "\xC1\xCB||| [chi1] @@ /variant of \xB3\xD4[chi1]/ @@ \xC1\xCB @@ \xC1\xCB ||| 999\n"
        "\xCE\xD2||| [Ka3 wa3 nuo4] @@ /used in \xC1\xCB[chi1]/surname Ka/ @@ \xCE\xD2 @@ \xCE\xD2 ||| 999\n");
    // Plain auto makes a copy, which outlives the temporary object that entries() is called on; a
    // reference into that object would not.
    const auto entries = readDictionaryTranslations(in).entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].targets, (std::vector<Tokens>{{"eat"}}));
    // Its reference has no rendering of its own, so the word falls back to its pinyin.
    EXPECT_EQ(entries[2].targets, (std::vector<Tokens>{{"kawanuo"}}));
}

// The two readings of the first word share one entry. The first reading holds only a bracketed
// note and adds nothing; the second gives "finish" twice, kept once. The line that is no entry is
// skipped, which leaves two entries.
TEST(DictionaryTranslations, MergesTheEntriesOfOneWord) {
    std::istringstream in(
        "\xC1\xCB||| [le5] @@ /(completed action marker)/ @@ \xC1\xCB @@ \xC1\xCB ||| 999\n"
        "\xC1\xCB||| [liao3] @@ /to finish/to understand clearly; to finish/ @@ \xC1\xCB @@ \xC1\xCB ||| 999\n"
        "\xCE\xD2||| [wo3] @@ /I; me; my/ @@ \xCE\xD2 @@ \xCE\xD2 ||| 999\n"
        "not an entry\n");
    const auto entries = readDictionaryTranslations(in).entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, "\xC1\xCB");
    EXPECT_EQ(entries[0].targets, (std::vector<Tokens>{{"finish"}, {"understand", "clearly"}}));
    EXPECT_EQ(entries[1].targets, (std::vector<Tokens>{{"i"}, {"me"}, {"my"}}));
}

TEST(DictionaryEvidence, GathersRenderingsUnderTokensAndReadsBackWhatItWrites) {
    DictionaryEvidence evidence;
    evidence.add("\xCE\xD2", {{"i"}, {"me"}});
    evidence.add("not-yet", {{"not", "yet"}});
    evidence.add("\xCE\xD2", {{"me"}, {"my"}});  // a second word with the same token
    std::ostringstream out;
    ASSERT_TRUE(evidence.write(out));
    // The file holds one line per rendering, grouped by token in the order tokens were first
    // added. The repeated "me" is written once and "my" joins the first group, although "not-yet"
    // was added in between.
    EXPECT_EQ(out.str(), "\xCE\xD2 ||| i\n\xCE\xD2 ||| me\n\xCE\xD2 ||| my\nnot-yet ||| not yet\n");
    std::istringstream in(out.str());
    const auto entries = DictionaryEvidence::read(in).entries();
    // Four lines come back as two entries, since lines with the same token are gathered again.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].targets, (std::vector<Tokens>{{"i"}, {"me"}, {"my"}}));
    EXPECT_EQ(entries[1].word, "not-yet");
    EXPECT_EQ(entries[1].targets, (std::vector<Tokens>{{"not", "yet"}}));
}

}  // namespace
}  // namespace translation
