/*
 * Runs short texts through AnalyseText with the engines loaded and checks the words, tags, flags
 * and glosses of the clauses that come back. The expected cuts depend on the segmenter and the
 * dictionary as well as on the code, so a change in either can alter them. The cases go from
 * cutting and numbering clauses through spaces and original characters to merging, splitting and
 * characters without a GBK code.
 */
#include <gtest/gtest.h>

#include "app/study/analyse_text.h"
#include "app/study/segment_clause.h"
#include "app/study/word_counters.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

class AnalyseTextTest : public StudyFixture {
protected:
    // ASSERT macros cannot be used in a constructor, so a failed load is recorded here and the
    // test body still runs.
    AnalyseTextTest() { EXPECT_TRUE(LoadWithEngines().empty()); }

    std::vector<std::u16string> TextWords(std::u16string_view text) {
        std::vector<CClause> clauses = AnalyseText(lexicon, text);
        EXPECT_EQ(clauses.size(), 1u);
        // The expectation above does not stop the test, so the empty case must be caught before
        // the first clause is read.
        return clauses.empty() ? std::vector<std::u16string>{} : Words(clauses[0]);
    }
};

using WordList = std::vector<std::u16string>;

TEST_F(AnalyseTextTest, DecimalPointStaysAndAFullStopCutsTheClause) {
    EXPECT_EQ(TextWords(u"3.14"), WordList{u"3.14"});
    // This dot has no digit on either side, so it becomes a full-width stop, ends the clause and
    // is its last word.
    std::vector<CClause> clauses = AnalyseText(lexicon, u"好.你好");
    ASSERT_EQ(clauses.size(), 2u);
    EXPECT_EQ(Words(clauses[0]), (WordList{u"好", u"。"}));
    EXPECT_EQ(Words(clauses[1]), WordList{u"你好"});
}

TEST_F(AnalyseTextTest, CommaClauseContinuesTheSentence) {
    std::vector<CClause> clauses = AnalyseText(lexicon, u"我来了，他走了。你好");
    ASSERT_EQ(clauses.size(), 3u);
    EXPECT_EQ(Words(clauses[0]), (WordList{u"我", u"来", u"了", u"，"}));
    EXPECT_EQ(clauses[0].tags[0], "r");
    // A clause that continues a sentence has number 0, and the count goes on with 2 at the next
    // sentence.
    EXPECT_EQ((std::vector{clauses[0].sentenceNumber, clauses[1].sentenceNumber, clauses[2].sentenceNumber}),
              (std::vector{1, 0, 2}));
    EXPECT_EQ((std::vector{clauses[0].endsSentence, clauses[1].endsSentence, clauses[2].endsSentence}),
              (std::vector{false, true, true}));
    for (std::size_t k = 0; k < clauses.size(); ++k) EXPECT_EQ(clauses[k].index, static_cast<std::int32_t>(k));
}

TEST_F(AnalyseTextTest, LineBreaksStartParagraphsAndBlankLinesAddNothing) {
    // The leading breaks are dropped, so the first clause starts no paragraph. The three breaks in
    // the middle, one after a lone space, collapse into one and leave 走了 as the third clause.
    std::vector<CClause> clauses = AnalyseText(lexicon, u"\r\n\r\n我来了，他\r\n\r\n \r\n走了\n你好");
    ASSERT_EQ(clauses.size(), 4u);
    EXPECT_EQ(Words(clauses[2]), (WordList{u"走", u"了"}));
    EXPECT_EQ((std::vector{clauses[0].startsParagraph, clauses[1].startsParagraph, clauses[2].startsParagraph,
                           clauses[3].startsParagraph}),
              (std::vector{false, false, true, true}));
    EXPECT_EQ((std::vector{clauses[0].sentenceNumber, clauses[1].sentenceNumber, clauses[2].sentenceNumber,
                           clauses[3].sentenceNumber}),
              (std::vector{1, 0, 2, 3}));
    // 他 has no stop after it; the line break alone ends its sentence.
    EXPECT_TRUE(clauses[1].endsSentence);
}

TEST_F(AnalyseTextTest, SpacesAreRemovedButThoseBetweenLatinWords) {
    std::vector<CClause> clauses = AnalyseText(lexicon, u"Hello World 中国 好");
    ASSERT_EQ(clauses.size(), 1u);
    EXPECT_EQ(Words(clauses[0]), (WordList{u"Hello", u"World", u"中国", u"好"}));
    // Twelve bytes: two words of five letters, each after a space.
    EXPECT_EQ(clauses[0].glossLine.substr(0, 12), " Hello World");
    // The space before 中国 has a Latin letter on one side only, so it is removed, as is the one
    // between 中国 and 好.
    EXPECT_EQ(clauses[0].spaceBefore, (std::vector<bool>{false, true, false, false}));
}

TEST_F(AnalyseTextTest, WordsKeepTheirOriginalCharactersAndSpaces) {
    std::vector<CClause> clauses = AnalyseText(lexicon, u"學 我們，\n中国 Secondary School好。");
    ASSERT_EQ(clauses.size(), 2u);
    EXPECT_EQ(Words(clauses[0]), (WordList{u"学", u"我们", u"，"}));
    // Simplified and original text must match in length for this to hold: the space after 學 has to
    // vanish from both.
    EXPECT_EQ(clauses[0].originalWords, (WordList{u"學", u"我們", u"，"}));
    EXPECT_EQ(clauses[0].spaceBefore, (std::vector<bool>{false, false, false}));
    // Nothing in the second clause is traditional, so both forms agree.
    EXPECT_EQ(clauses[1].originalWords, Words(clauses[1]));
    ASSERT_EQ(clauses[1].originalWords.size(), 5u);
    EXPECT_EQ(clauses[1].originalWords[2], u"School");
    EXPECT_EQ(clauses[1].spaceBefore, (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(AnalyseTextTest, LongClauseIsSegmentedInChunksOf130Characters) {
    // 中国 once inside the first chunk, once across the cut after the 130th character.
    std::u16string text = u"中国" + std::u16string(127, u'我') + u"中国" + std::u16string(9, u'人');
    ASSERT_EQ(text.size(), 140u);
    std::vector<CClause> clauses = AnalyseText(lexicon, text);
    ASSERT_EQ(clauses.size(), 1u);
    const CClause& clause = clauses[0];
    std::string joined;
    for (const std::string& word : clause.words) joined += word;
    // Joining the words again shows that no character was lost or doubled at the cut.
    EXPECT_EQ(joined, Gbk(text));
    ASSERT_EQ(clause.words.size(), 1u + 127u + 1u + 9u);
    EXPECT_EQ(Unicode(clause.words[0]), u"中国");
    EXPECT_EQ(clause.tags[0], "ns");  // the segmenter's word
    // Index 0 is the first 中国 and 1 to 127 are 我, which puts the second 中国 at 128.
    EXPECT_EQ(Unicode(clause.words[128]), u"中国");
    EXPECT_EQ(clause.tags[128], "nx");  // 中 and 国 came from two calls and were joined by the dictionary
}

TEST_F(AnalyseTextTest, UnknownThreeCharacterWordIsSplit) {
    std::vector<CClause> clauses = AnalyseText(lexicon, u"你好吗");
    ASSERT_EQ(clauses.size(), 1u);
    EXPECT_EQ(Words(clauses[0]), (WordList{u"你好", u"吗"}));
    // The pair takes its tag and gloss from the dictionary. 吗 is left over as a single character,
    // with an empty tag and itself as gloss.
    EXPECT_EQ(clauses[0].tags, (std::vector<std::string>{"by cedict", ""}));
    EXPECT_EQ(clauses[0].glossLine, " hello " + Gbk(u"吗"));
}

TEST_F(AnalyseTextTest, TraditionalCharacterIsStudiedInItsSimplifiedForm) {
    EXPECT_EQ(TextWords(u"我們"), WordList{u"我们"});
}

TEST_F(AnalyseTextTest, SingleCharactersMergeIntoAWordOfUpToTenCharacters) {
    std::vector<CClause> clauses = AnalyseText(lexicon, u"甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌");
    ASSERT_EQ(clauses.size(), 1u);
    // Of the 21 characters the first ten merge into one word and the other eleven stay single,
    // which makes 12.
    ASSERT_EQ(clauses[0].words.size(), 12u);
    EXPECT_EQ(Unicode(clauses[0].words[0]), u"甲乙丙丁戊己庚辛壬癸");
    EXPECT_EQ(Unicode(clauses[0].words[1]), u"子");
    // The hyphen keeps a gloss of two English words together as one item of the gloss line.
    EXPECT_TRUE(clauses[0].glossLine.starts_with(" heavenly-stems "));
}

// Each run of characters without a GBK code is one word, shown as written.
TEST_F(AnalyseTextTest, CharactersWithoutCodeAreWordsOfTheirOwn) {
    // The emoji and U+20000 each take two UTF-16 units, so these cases also show that a surrogate
    // pair is not torn apart.
    const std::vector<std::pair<std::u16string_view, WordList>> cases = {
        {u"你好😀我来了", {u"你好", u"😀", u"我", u"来", u"了"}},
        {u"你好😀😀", {u"你好", u"😀😀"}},
        {u"مرحبا你好", {u"مرحبا", u"你好"}},
        {u"我\U00020000来", {u"我", u"\U00020000", u"来"}},
        {u"😀", {u"😀"}},
    };
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(TextWords(text), words) << lexicon::utf16ToUtf8(text);
        const CClause clause = AnalyseText(lexicon, text).at(0);
        for (std::size_t w = 0; w < clause.words.size(); ++w)
            EXPECT_EQ(clause.tags[w] == kKeptTag, lexicon::isKeptCharacters(clause.words[w])) << w;
    }
}

TEST_F(AnalyseTextTest, CountersCountOneRunOnly) {
    // The result is dropped on purpose: none of its words may show up in the counts of the next
    // analysis.
    AnalyseText(lexicon, u"中国人北京");
    EXPECT_EQ(CountWords(lexicon.hsk, AnalyseText(lexicon, u"我来了，他走了。")), (WordCounters{8, 5, 1, 0, 0, 0, 0}));
    // Blank text gives no clauses at all, rather than one empty clause, and so every counter stays
    // at its default.
    const std::vector<CClause> empty = AnalyseText(lexicon, u" \r\n");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(CountWords(lexicon.hsk, empty), (WordCounters{}));
}

}  // namespace
}  // namespace study::testing
