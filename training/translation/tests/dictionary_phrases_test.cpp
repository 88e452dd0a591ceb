#include <gtest/gtest.h>

#include <sstream>

#include "dictionary_phrases.h"

namespace translation {
namespace {

struct RenderingCase {
    const char* name;
    const char* definitions;
    std::vector<Tokens> expected;
};

class DefinitionRenderings : public ::testing::TestWithParam<RenderingCase> {};

TEST_P(DefinitionRenderings, ShortRenderingsOfEachDefinition) {
    EXPECT_EQ(definitionRenderings(GetParam().definitions), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionRenderings,
    ::testing::Values(
        RenderingCase{"verbs_lose_to", "/to eat; to consume/to eat at (a cafeteria etc)/",
                      {{"eat"}, {"consume"}, {"eat", "at"}}},
        RenderingCase{"notes_and_cross_references_go", "/computer/CL:臺|台[tai2]/variant of 吃[chi1]/surname Neng/",
                      {{"computer"}}},
        RenderingCase{"capitals_lowered_punctuation_split", "/Beijing, China/", {{"beijing", ",", "china"}}},
        RenderingCase{"notes_in_brackets_do_not_hide_the_renderings",
                      "/legume; pulse; bean; pea (CL:顆|颗[ke1],粒[li4]) (variant of 豆[dou4])/(old) stemmed cup or bowl/",
                      {{"legume"}, {"pulse"}, {"bean"}, {"pea"}}},
        RenderingCase{"long_explanations_go", "/the emergency number for law enforcement in China/", {}},
        RenderingCase{"repeats_once", "/good/good; fine/", {{"good"}, {"fine"}}}),
    [](const auto& info) { return info.param.name; });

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
    EXPECT_EQ(out.str(), "\xCE\xD2 ||| i\n\xCE\xD2 ||| me\n\xCE\xD2 ||| my\nnot-yet ||| not yet\n");
    std::istringstream in(out.str());
    const auto entries = DictionaryEvidence::read(in).entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].targets, (std::vector<Tokens>{{"i"}, {"me"}, {"my"}}));
    EXPECT_EQ(entries[1].word, "not-yet");
    EXPECT_EQ(entries[1].targets, (std::vector<Tokens>{{"not", "yet"}}));
}

}  // namespace
}  // namespace translation
