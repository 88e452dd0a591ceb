/*
 * Runs whole clauses through analysis, the fixture's small engine models and phrase placement.
 * Translated analyses a text that must form one clause and then calls TranslateClause, so a
 * failure here can come from segmentation, tagging, the models or the rewriting. The expected
 * English depends on the models that LoadWithEngines writes before it loads them. Other tests
 * cover long clauses, characters outside GBK and switching the translation on and off.
 */
#include <gtest/gtest.h>

#include "app/study/analyse_text.h"
#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

class TranslateEngineTest : public StudyFixture {
protected:
    // A loader message means that something did not load, so it is reported here before the
    // translations fail for less obvious reasons.
    TranslateEngineTest() { EXPECT_TRUE(LoadWithEngines().empty()); }

    CClause Translated(std::u16string_view text) {
        std::vector<CClause> clauses = AnalyseText(lexicon, text);
        EXPECT_EQ(clauses.size(), 1u);
        // The size check above does not stop the function, so at() is used to throw on an empty
        // list instead of reading past it.
        CClause clause = clauses.at(0);
        TranslateClause(clause);
        return clause;
    }
};

// The capital in "He" is added after the engine's work, because this clause opens a sentence.
TEST_F(TranslateEngineTest, PhrasesArePlacedOnTheirWords) {
    CClause clause = Translated(u"他很好");
    EXPECT_TRUE(clause.translated);
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"He", "is very good"}));
    EXPECT_EQ(clause.phraseStarts, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(clause.phraseEnds, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(clause.alignment, (std::vector<std::int32_t>{3, 11, 12}));
}

// The tag is checked first because the empty second phrase depends on 三 being tagged as a numeral.
TEST_F(TranslateEngineTest, MeasureWordAfterANumeralHasNoEnglish) {
    CClause clause = Translated(u"三个人");
    EXPECT_EQ(clause.tags[0], "m");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"Three", "", "people"}));
}

TEST_F(TranslateEngineTest, NameKeepsItsCapitalAndUntranslatedWordsShowTheirGloss) {
    CClause clause = Translated(u"北京天");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"Beijing", "day"}));
}

// Dropping the repeated word changes a phrase's text and not its place, so there are still three
// starts.
TEST_F(TranslateEngineTest, AnArticleTwoPhrasesBothBringIsSaidOnce) {
    CClause clause = Translated(u"他的学");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"He", "of the", "study"}));
    EXPECT_EQ(clause.phraseStarts, (std::vector<std::int32_t>{0, 1, 2}));
}

// The 135 words exceed one piece. Phrase positions count from the start of the clause and not of
// the piece, so the last phrase, which covers two words, starts at the word count minus 2.
TEST_F(TranslateEngineTest, ClauseTooLongForThePhraseCodesIsTranslatedInPiecesOnEveryWord) {
    std::u16string text;
    for (int i = 0; i < 45; ++i) text += u"他很好";
    CClause clause = Translated(text);
    ASSERT_GT(clause.words.size(), kAlignableWords);
    for (std::size_t w = 0; w < clause.words.size(); ++w) EXPECT_NE(clause.alignment[w], 0) << w;
    EXPECT_EQ(clause.phraseStarts.back(), static_cast<std::int32_t>(clause.words.size()) - 2);
    EXPECT_EQ(clause.phraseTexts.back(), "is very good");
}

// Characters without a GBK code never reach the engine; they are their own English.
TEST_F(TranslateEngineTest, CharactersWithoutCodeArePassedThroughTheEnglish) {
    // In the second case the capital falls on "He" although the emoji is the first phrase, since
    // characters passed through are skipped when the sentence start is sought.
    const std::vector<std::pair<std::u16string_view, std::vector<std::string>>> cases = {
        {u"他很好😀", {"He", "is very good", "😀"}},
        {u"😀他很好", {"😀", "He", "is very good"}},
        {u"他很好مرحبا北京天", {"He", "is very good", "مرحبا", "Beijing", "day"}},
        {u"😀😀", {"😀😀"}},
    };
    for (const auto& [text, english] : cases) {
        const CClause clause = Translated(text);
        std::vector<std::string> phrases;
        // Phrase texts are held in the lexicon's byte form, so they are converted before they are
        // compared with the UTF-8 literals.
        for (const std::string& phrase : clause.phraseTexts) phrases.push_back(lexicon::gbkToUtf8(lexicon.maps, phrase));
        EXPECT_EQ(phrases, english) << lexicon::utf16ToUtf8(text);
        for (std::size_t w = 0; w < clause.words.size(); ++w) EXPECT_NE(clause.alignment[w], 0) << w;
    }
}

// Clearing leaves words and tags as they were and gives the alignment one zero per word, so a
// third toggle can translate from the same state.
TEST_F(TranslateEngineTest, TranslatingTwiceShowsThenHidesTheEnglish) {
    CClause clause = AnalyseText(lexicon, u"他很好").at(0);
    std::vector<std::string> words = clause.words, tags = clause.tags;
    ToggleTranslation(clause);
    EXPECT_TRUE(clause.translated);
    EXPECT_EQ(clause.phraseTexts.size(), 2u);
    ToggleTranslation(clause);
    EXPECT_FALSE(clause.translated);
    EXPECT_TRUE(clause.phraseStarts.empty());
    EXPECT_TRUE(clause.phraseEnds.empty());
    EXPECT_TRUE(clause.phraseTexts.empty());
    EXPECT_EQ(clause.alignment, std::vector<std::int32_t>(3, 0));
    EXPECT_EQ(clause.words, words);
    EXPECT_EQ(clause.tags, tags);
    ToggleTranslation(clause);
    EXPECT_EQ(clause.phraseTexts.size(), 2u);
}

}  // namespace
}  // namespace study::testing
