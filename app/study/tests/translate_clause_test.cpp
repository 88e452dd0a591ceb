/*
 * Checks what becomes of an engine's result line, a row of phrases each given as a code and its
 * English. PlacePhrases ties the phrases to the clause's words, PlaceTranslation does so for
 * pieces that were reordered for the engine, and RewriteResult corrects names, leftover Chinese
 * words and punctuation in the line itself. No engine is loaded: the result lines are written by
 * hand. A phrase whose code can't be used keeps its English but is tied to no word.
 */
#include <gtest/gtest.h>

#include "app/study/translate_clause.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

class PlacePhrasesTest : public StudyFixture {
protected:
    PlacePhrasesTest() { LoadWithoutEngines(); }

    // Leaves glossLine empty; a test that needs the line of words, as TranslationPieces does,
    // fills it in itself.
    CClause Clause(std::initializer_list<std::pair<std::u16string_view, const char*>> words) {
        CClause clause;
        clause.lexicon = &lexicon;
        for (auto [word, tag] : words) {
            clause.words.push_back(Gbk(word));
            clause.tags.push_back(tag);
        }
        clause.alignment.assign(clause.words.size(), 0);
        return clause;
    }
};

TEST_F(PlacePhrasesTest, SegmentsBecomePhrasesWithTheirWords) {
    CClause clause = Clause({{u"他", "r"}, {u"很", "d"}, {u"好", "a"}, {u"了", "y"}});
    // A code is the first word times 100 plus the last, counted from 0: 103 covers words 1 to 3,
    // and 0 is word 0 alone.
    PlacePhrases(clause, " || 0 :: he || 103 :: is very good");
    EXPECT_EQ(clause.phraseStarts, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(clause.phraseEnds, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"he", "is very good"}));
    // Phrase number times 10 plus a mark: 1 opens a phrase, 2 closes it, 0 lies inside, 3 is a
    // phrase of one word. Phrase 1 over three words gives 11, 10 and 12.
    EXPECT_EQ(clause.alignment, (std::vector<std::int32_t>{3, 11, 10, 12}));
}

TEST_F(PlacePhrasesTest, EnglishOrderDiffersFromChineseOrder) {
    CClause clause = Clause({{u"他", "r"}, {u"很", "d"}, {u"好", "a"}});
    PlacePhrases(clause, "||202::good||0::he||101::very");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"good", "he", "very"}));
    // Phrases are numbered in English order. 他 is word 0 but belongs to phrase 1, which gives 13;
    // 好 is word 2 in phrase 0, which gives 3.
    EXPECT_EQ(clause.alignment, (std::vector<std::int32_t>{13, 23, 3}));
}

struct UnplacedCase {
    const char* name;
    const char* result;
    std::size_t words;
};

// PlacePhrasesTest is already a gtest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class UnplacedPhraseTest : public PlacePhrasesTest, public ::testing::WithParamInterface<UnplacedCase> {};

TEST_P(UnplacedPhraseTest, KeepsItsEnglishButTouchesNoWord) {
    CClause clause = Clause({});
    for (std::size_t i = 0; i < GetParam().words; ++i) {
        clause.words.push_back(Gbk(u"好"));
        clause.tags.push_back("a");
    }
    clause.alignment.assign(clause.words.size(), 0);
    PlacePhrases(clause, GetParam().result);
    ASSERT_EQ(clause.phraseTexts.size(), 2u);
    EXPECT_EQ(clause.phraseTexts[1], "stray");
    EXPECT_EQ(clause.phraseStarts[1], -1);
    EXPECT_EQ(clause.phraseEnds[1], -1);
    // Dividing by 10 gives the phrase number, so 0 shows that the stray phrase, number 1, has not
    // claimed the word.
    for (std::size_t w = 1; w < clause.words.size(); ++w) EXPECT_EQ(clause.alignment[w] / 10, 0) << w;
}

// With four words the last valid index is 3, so 305 ends too late and 909 starts too late. In the
// overlap case code 2 covers words 0 to 2, and 103 wants words 1 and 2 again. The names become
// part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnplacedPhraseTest,
    ::testing::Values(UnplacedCase{"EndBeyondTheWords", " || 0 :: ok || 305 :: stray", 4},
                      UnplacedCase{"StartBeyondTheWords", " || 0 :: ok || 909 :: stray", 4},
                      UnplacedCase{"StartAfterEnd", " || 0 :: ok || 302 :: stray", 4},
                      UnplacedCase{"OverlapsAnEarlierPhrase", " || 2 :: ok || 103 :: stray", 4},
                      UnplacedCase{"NoCode", " || 0 :: ok || x :: stray", 4},
                      UnplacedCase{"NegativeCode", " || 0 :: ok || -101 :: stray", 4}),
    [](const auto& info) { return info.param.name; });

TEST(TranslationPieces, EndAtTheWordOrByteLimitAndHoldAtLeastOneWord) {
    // Each long word exceeds the byte limit by itself, and a piece still takes one; without that
    // rule the cutting would never move on.
    const std::vector<std::string> short_(100, "ab"), long_(3, std::string(kPieceBytes + 5, '7'));
    EXPECT_EQ(PieceEnd(short_, 0), kPieceWords);
    EXPECT_EQ(PieceEnd(short_, 90), 100u);
    EXPECT_EQ(PieceEnd(long_, 1), 2u);
    const std::vector<std::string> mixed = {std::string(300, 'x'), std::string(99, 'y'), "z"};
    // The space between words counts towards the bytes: adding z would make 402.
    EXPECT_EQ(PieceEnd(mixed, 0), 2u);  // 300 + 1 + 99 bytes
}

TEST_F(PlacePhrasesTest, TheEngineGetsEnglishOrderAndThePhrasesLandOnTheClausesWords) {
    CClause clause = Clause({{u"他", "r"}, {u"在", "p"}, {u"北京", "ns"}, {u"来", "v"}});
    for (const std::string& word : clause.words) clause.glossLine += " " + word;
    const std::vector<TranslationPiece> pieces = TranslationPieces(clause);
    ASSERT_EQ(pieces.size(), 1u);
    // The verb 来 moves ahead of 在 北京, so the engine's word 1 is the clause's word 3, and its words
    // 2 and 3 are the clause's 1 and 2.
    EXPECT_EQ(Unicode(pieces[0].text), u" 他 来 在 北京");
    PlaceTranslation(clause, pieces, {" || 0 :: he || 101 :: comes || 203 :: to beijing"});
    EXPECT_EQ(clause.phraseStarts, (std::vector<std::int32_t>{0, 3, 1}));
    EXPECT_EQ(clause.phraseEnds, (std::vector<std::int32_t>{0, 3, 2}));
    // The codes have been mapped back: 203 covers 在 and 北京, words 1 and 2 of the clause, as phrase
    // 2, and comes falls on word 3 as phrase 1.
    EXPECT_EQ(clause.alignment, (std::vector<std::int32_t>{3, 21, 22, 13}));
}

TEST_F(PlacePhrasesTest, ClauseTooLongForTheCodesGetsNoAlignment) {
    CClause clause = Clause({});
    // One word over the limit is enough to leave the whole clause unaligned, although codes 0 and
    // 101 would fit it by themselves.
    clause.words.assign(kAlignableWords + 1, Gbk(u"好"));
    clause.tags.assign(clause.words.size(), "a");
    clause.alignment.assign(clause.words.size(), 0);
    PlacePhrases(clause, " || 0 :: good || 101 :: good");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"good", "good"}));
    EXPECT_EQ(clause.phraseStarts, (std::vector<std::int32_t>{-1, -1}));
    EXPECT_EQ(clause.alignment, std::vector<std::int32_t>(kAlignableWords + 1, 0));
}

TEST_F(PlacePhrasesTest, NoCompleteTranslationMarkerAndEmptyResult) {
    CClause clause = Clause({{u"他", "r"}, {u"很", "d"}});
    // A phrase without English still takes its word, so the alignment is 3 and not 0. The blank
    // line further down yields no phrase whatever.
    PlacePhrases(clause, "||0::");
    EXPECT_EQ(clause.phraseTexts, std::vector<std::string>{""});
    EXPECT_EQ(clause.alignment, (std::vector<std::int32_t>{3, 0}));
    CClause empty = Clause({{u"他", "r"}});
    PlacePhrases(empty, " \t ");
    EXPECT_TRUE(empty.phraseTexts.empty());
}

TEST_F(PlacePhrasesTest, MeasureWordAfterANumeralOrPronounHasNoEnglish) {
    CClause clause = Clause({{u"三", "m"}, {u"个", "q"}, {u"人", "n"}, {u"个", "q"}, {u"他", "r"}, {u"个", "q"}});
    // Of the three 个, the ones after 三 and 他 lose their English; the one after the noun 人 keeps
    // its a. The emptied phrases stay in the list, so the numbers of the later ones don't shift.
    PlacePhrases(clause, " || 0 :: three || 101 :: a || 202 :: person || 303 :: a || 404 :: he || 505 :: a");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"three", "", "person", "a", "he", ""}));
}

TEST_F(PlacePhrasesTest, MeasureWordInsideALongerPhraseOrAtTheStartKeepsItsEnglish) {
    CClause clause = Clause({{u"个", "q"}, {u"三", "m"}, {u"个", "q"}, {u"人", "n"}});
    // 个 at word 2 does follow a numeral, but code 103 covers three words, and blanking it would
    // lose the noun's English as well.
    PlacePhrases(clause, " || 0 :: each || 103 :: three people");
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"each", "three people"}));
}

TEST_F(PlacePhrasesTest, LowerCaseNamesAreWrittenAsTheDictionaryWritesThem) {
    CClause clause = Clause({{u"北京", "ns"}, {u"中国", "ns"}, {u"很", "d"}, {u"好", "a"}});
    std::string names = NamesText(lexicon, clause);
    EXPECT_EQ(names, " Beijing China");
    // Names are matched as whole words: china inside a longer phrase is changed, but chinese is
    // left alone.
    EXPECT_EQ(RewriteResult(lexicon, " || 0 :: beijing || 101 :: a china || 202 :: chinese", names),
              " || 0 :: Beijing || 101 :: a China || 202 :: chinese");
}

TEST_F(PlacePhrasesTest, NamesKeepTheirCaseWhateverCaseTheEngineGaveThem) {
    // US and McDonald have a capital after their first letter, and neither respells the engine's
    // word. A title is capitalised only directly before a name, even when the name opens the next
    // phrase; in the president of li another word stands between them.
    struct Case {
        const char* result;
        const char* names;
        const char* rewritten;
    } cases[] = {
        {" || 0 :: XI jinping || 101 :: said", " Xi Jinping", " || 0 :: Xi Jinping || 101 :: said"},
        {" || 0 :: LI || 101 :: xi", " Li Xi", " || 0 :: Li || 101 :: Xi"},
        // An acronym among the names does not respell the pronoun.
        {" || 0 :: let us || 101 :: US", " US", " || 0 :: let us || 101 :: US"},
        {" || 0 :: mcdonald", " McDonald", " || 0 :: mcdonald"},
        // A title before a person's name is part of it, also from the phrase before.
        {" || 0 :: general secretary || 102 :: xi jinping", " Xi Jinping", " || 0 :: General Secretary || 102 :: Xi Jinping"},
        {" || 0 :: the president of li", " Li", " || 0 :: the president of Li"},
        {" || 0 :: president || 101 :: said", " Li", " || 0 :: president || 101 :: said"},
    };
    for (const Case& c : cases) EXPECT_EQ(RewriteResult(lexicon, c.result, c.names), c.rewritten) << c.result;
}

TEST_F(PlacePhrasesTest, UntranslatedChineseWordsShowTheirGloss) {
    // 吗 has no dictionary entry, and so no English or pinyin to put in its place.
    EXPECT_EQ(RewriteResult(lexicon, " || 0 :: " + Gbk(u"北京") + " || 101 :: " + Gbk(u"吗"), ""),
              " || 0 :: Beijing || 101 :: " + Gbk(u"吗"));
    // The input lacks the space before the bars and the result has it: the line is written anew,
    // not patched.
    EXPECT_EQ(RewriteResult(lexicon, "|| 0 :: " + Gbk(u"甲乙丙丁戊己庚辛壬癸"), ""), " || 0 :: heavenly-stems");
}

TEST_F(PlacePhrasesTest, NamesLeftUntranslatedBecomePinyinNeverChineseCharacters) {
    // 李 is a surname in the dictionary, so 李克强 becomes two words; the readings come from the
    // entries of the single characters. 人天 has no tag here and therefore stays in lower case.
    const NameTags nameTags = {{Gbk(u"李克强"), "nr"}, {Gbk(u"克强"), "nr"}, {Gbk(u"天人"), "ns"}};
    struct Case {
        std::u16string word;
        const char* english;
    } cases[] = {
        {u"李克强", "Li Keqiang"},   // a Chinese name, surname first
        {u"克强", "Keqiang"},        // no surname: read as a foreign name
        {u"李克·克强", "Like Keqiang"},  // a foreign name's parts
        {u"天人", "Tianren"},        // a place without English in the dictionary
        {u"人天", "rentian"},        // any other word without English
        {u"北京", "Beijing"},        // the dictionary's English first
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewriteResult(lexicon, " || 0 :: " + Gbk(c.word), "", nameTags), std::string(" || 0 :: ") + c.english)
            << c.english;
}

TEST_F(PlacePhrasesTest, CrossReferencesInGlossesAreReadAsTheWordTheyPointTo) {
    // The word referred to is looked up, in the form after the bar where there is one. 天人 and 人天人
    // have no entry, so the pinyin in brackets is used: tones and hyphens go, and a capital begins
    // a new word, which turns Ren2-tian1-Ren2 into Rentian Ren.
    struct Case {
        std::u16string token;
        const char* english;
    } cases[] = {
        {u"see-北京[Bei3-jing1]", "Beijing"},
        {u"abbr.-for-中國|中国[Zhong1-guo2]", "China"},
        {u"variant-of-天人[Tian1-ren2]", "Tianren"},
        {u"see-人天人[Ren2-tian1-Ren2]", "Rentian Ren"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewriteResult(lexicon, " || 0 :: " + Gbk(c.token), ""), std::string(" || 0 :: ") + c.english) << c.english;
    // A word the engine leaves alone whose own gloss is such a reference.
    EXPECT_EQ(RewriteResult(lexicon, " || 0 :: " + Gbk(u"中國"), ""), " || 0 :: China");
}

TEST_F(PlacePhrasesTest, ChinesePunctuationIsWrittenAsEnglishPunctuation) {
    // 〓 has no English counterpart and passes through unchanged.
    EXPECT_EQ(RewriteResult(lexicon, " || 0 :: " + Gbk(u"，") + " || 101 :: " + Gbk(u"。") + " || 202 :: " + Gbk(u"〓"), ""),
              " || 0 :: , || 101 :: . || 202 :: " + Gbk(u"〓"));
}

TEST_F(PlacePhrasesTest, PersonNamesTranslatedInLowerCaseAreCapitalised) {
    // 李克强 isn't in the dictionary as a word, so NamesText has to supply the name from its pinyin
    // and its nr tag.
    CClause clause = Clause({{u"李克强", "nr"}, {u"很", "d"}, {u"好", "a"}});
    EXPECT_EQ(RewriteResult(lexicon, " || 0 :: li keqiang || 102 :: is well", NamesText(lexicon, clause)),
              " || 0 :: Li Keqiang || 102 :: is well");
}

TEST_F(PlacePhrasesTest, TranslationSwitchedOffGivesATranslatedClauseWithoutPhrases) {
    CClause clause = Clause({{u"他", "r"}});
    // The clause counts as translated even though no phrase was made, and the second call turns
    // that back.
    ToggleTranslation(clause);
    EXPECT_TRUE(clause.translated);
    EXPECT_TRUE(clause.phraseTexts.empty());
    ToggleTranslation(clause);
    EXPECT_FALSE(clause.translated);
}

}  // namespace
}  // namespace study::testing
