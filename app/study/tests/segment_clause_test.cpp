/*
 * Checks the way from Chinese text to the words of a clause: reading the segmenter's word and tag
 * pairs, fitting its tokens to the dictionary, counting words by HSK level, and cutting with the
 * dictionary alone when no engine is loaded. Neighbouring tokens that form a dictionary word are
 * merged, and an unknown token without a name or number tag is split. Merged words and known parts
 * take their gloss from the dictionary, while a known token left whole keeps the segmenter's tag
 * and stands as its own gloss.
 */
#include <gtest/gtest.h>

#include "app/study/segment_clause.h"
#include "app/study/word_counters.h"
#include "lexicon/character_maps.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

TEST(TokeniseTest, TagFollowsTheLastSlash) {
    // A slash at the very start of a token belongs to the word, so a lone slash is a word without
    // a tag, while //w splits at its second slash. A run of spaces and tabs is one break.
    std::vector<Token> tokens = Tokenise(" a/nx \t x/y/nx  //w b c/ /");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].word, "a");
    EXPECT_EQ(tokens[0].tag, "nx");
    EXPECT_EQ(tokens[1].word, "x/y");
    EXPECT_EQ(tokens[1].tag, "nx");
    EXPECT_EQ(tokens[2].word, "/");
    EXPECT_EQ(tokens[2].tag, "w");
    EXPECT_EQ(tokens[3].word, "b");
    EXPECT_EQ(tokens[3].tag, "");
    EXPECT_EQ(tokens[4].word, "c");
    EXPECT_EQ(tokens[4].tag, "");
    EXPECT_EQ(tokens[5].word, "/");
    EXPECT_EQ(tokens[5].tag, "");
}

class MergeAndSplitTest : public StudyFixture {
protected:
    MergeAndSplitTest() { LoadWithoutEngines(); }

    std::vector<Token> Tokens(std::initializer_list<std::pair<std::u16string_view, const char*>> items) {
        std::vector<Token> tokens;
        for (auto [word, tag] : items) tokens.push_back({Gbk(word), tag});
        return tokens;
    }
    // Makes one token per UTF-16 unit, which suits the fixture's characters, as none of them needs
    // a surrogate pair.
    std::vector<Token> Singles(std::u16string_view text, const char* tag) {
        std::vector<Token> tokens;
        for (char16_t c : text) tokens.push_back({Gbk(std::u16string(1, c)), tag});
        return tokens;
    }
    std::vector<std::u16string> WordsOf(const std::vector<StudyWord>& words) {
        std::vector<std::u16string> out;
        for (const StudyWord& word : words) out.push_back(Unicode(word.word));
        return out;
    }
};

TEST_F(MergeAndSplitTest, TenSingleCharactersMergeIntoOneDictionaryWord) {
    std::vector<StudyWord> words = MergeAndSplit(lexicon, Singles(u"甲乙丙丁戊己庚辛壬癸", "xx"));
    ASSERT_EQ(WordsOf(words), std::vector<std::u16string>{u"甲乙丙丁戊己庚辛壬癸"});
    EXPECT_EQ(words[0].tag, "by cedict");
    // The dictionary line says heavenly stems; the hyphen keeps the gloss one word on a gloss line
    // split at spaces.
    EXPECT_EQ(words[0].gloss, "heavenly-stems");
}

TEST_F(MergeAndSplitTest, ElevenTokensAreNeverMerged) {
    // These eleven characters are one dictionary entry, so it is the number of tokens that
    // prevents the merge: ten is the longest run tried.
    std::vector<StudyWord> words = MergeAndSplit(lexicon, Singles(u"子丑寅卯辰巳午未申酉戌", "xx"));
    ASSERT_EQ(words.size(), 11u);
    EXPECT_EQ(Unicode(words[0].word), u"子");
    // 子 has no entry of its own, so the segmenter's xx is dropped and the character serves as its
    // own gloss.
    EXPECT_EQ(words[0].tag, "");
    EXPECT_EQ(words[0].gloss, words[0].word);
}

TEST_F(MergeAndSplitTest, LargestSpanWinsAndTakesTheDictionaryTag) {
    std::vector<StudyWord> words = MergeAndSplit(lexicon, Tokens({{u"北", "ns"}, {u"京", "n"}, {u"好", "a"}}));
    ASSERT_EQ(WordsOf(words), (std::vector<std::u16string>{u"北京", u"好"}));
    EXPECT_EQ(words[0].tag, "nx");
    EXPECT_EQ(words[0].gloss, "Beijing");
    EXPECT_EQ(words[1].tag, "a");
    // 好 has English in the dictionary as well, but a known word left whole isn't replaced by it;
    // only the merged 北京 is.
    EXPECT_EQ(words[1].gloss, Gbk(u"好"));
}

TEST_F(MergeAndSplitTest, SpanNeedsAtLeastOneSingleCharacter) {
    // Together the two tokens spell a dictionary entry, but neither is a single character, so they
    // aren't merged, and being unknown they fall apart. Nine characters plus one do merge.
    EXPECT_EQ(WordsOf(MergeAndSplit(lexicon, Tokens({{u"甲乙丙丁戊", "n"}, {u"己庚辛壬癸", "n"}}))),
              (std::vector<std::u16string>{u"甲", u"乙", u"丙", u"丁", u"戊", u"己", u"庚", u"辛", u"壬", u"癸"}));
    EXPECT_EQ(WordsOf(MergeAndSplit(lexicon, Tokens({{u"甲乙丙丁戊己庚辛壬", "n"}, {u"癸", "n"}}))),
              std::vector<std::u16string>{u"甲乙丙丁戊己庚辛壬癸"});
}

TEST_F(MergeAndSplitTest, AFractionIsNotMergedIntoADictionaryWord) {
    // 三分 and 分之 are both dictionary words, and merging either would break up the fraction. With 好
    // in place of 之, 三分 merges as usual.
    EXPECT_EQ(WordsOf(MergeAndSplit(lexicon, Tokens({{u"三", "m"}, {u"分", "q"}, {u"之", "u"}, {u"二", "m"}}))),
              (std::vector<std::u16string>{u"三", u"分", u"之", u"二"}));
    EXPECT_EQ(WordsOf(MergeAndSplit(lexicon, Tokens({{u"三", "m"}, {u"分", "q"}, {u"好", "a"}}))),
              (std::vector<std::u16string>{u"三分", u"好"}));
}

TEST_F(MergeAndSplitTest, UnknownThreeCharacterWordSplitsIntoKnownPairAndSingle) {
    std::vector<StudyWord> words = MergeAndSplit(lexicon, Tokens({{u"你好吗", "l"}}));
    ASSERT_EQ(WordsOf(words), (std::vector<std::u16string>{u"你好", u"吗"}));
    EXPECT_EQ(words[0].tag, "by cedict");
    EXPECT_EQ(words[0].gloss, "hello");
    EXPECT_EQ(words[1].tag, "");
    EXPECT_EQ(words[1].gloss, Gbk(u"吗"));
}

TEST_F(MergeAndSplitTest, UnknownWordEndingInAKnownPairLeavesNoEmptyWord) {
    // The known pair ends exactly where its token ends, so nothing is left over. The second token
    // would reveal an empty word between the two.
    std::vector<StudyWord> words = MergeAndSplit(lexicon, Tokens({{u"吗你好", "l"}, {u"吗北京", "l"}}));
    EXPECT_EQ(WordsOf(words), (std::vector<std::u16string>{u"吗", u"你好", u"吗", u"北京"}));
}

// The third row holds a known word of ten characters inside one token, so a search that tries only
// short parts would fail it.
TEST_F(MergeAndSplitTest, UnknownWordSplitsIntoTheFewestKnownWords) {
    // Pairs from the left would give 中国 张 伊诺 and 我 们张 ... : the three-character word is known.
    const std::pair<std::u16string_view, std::vector<std::u16string>> cases[] = {
        {u"中国张伊诺", {u"中国", u"张伊诺"}},
        {u"我们张伊诺很", {u"我们", u"张伊诺", u"很"}},
        {u"好甲乙丙丁戊己庚辛壬癸", {u"好", u"甲乙丙丁戊己庚辛壬癸"}},
        {u"很伊诺", {u"很", u"伊诺"}},
    };
    for (const auto& [word, parts] : cases)
        EXPECT_EQ(WordsOf(MergeAndSplit(lexicon, Tokens({{word, "l"}}))), parts) << Gbk(word);
}

TEST_F(MergeAndSplitTest, UnknownWordWithSingleBytesIsSplitAtCharacterBoundaries) {
    // In GBK the Latin letters take one byte and the Chinese characters two, so cutting in steps
    // of two bytes would join a to the first half of 你.
    std::vector<StudyWord> words = MergeAndSplit(lexicon, Tokens({{u"a你好b吗", "xx"}}));
    EXPECT_EQ(WordsOf(words), (std::vector<std::u16string>{u"a", u"你好", u"b", u"吗"}));
}

TEST_F(MergeAndSplitTest, NamesNumbersAndKnownWordsKeepTheSegmenterTag) {
    // 甲乙 and 丙丁 have no entry and stay whole because of their tags; 你好 stays whole because it is
    // known, and its gloss is not turned into hello.
    std::vector<StudyWord> words =
        MergeAndSplit(lexicon, Tokens({{u"甲乙", "nr"}, {u"丙丁", "ns"}, {u"3.14", "m"}, {u"abc", "nx"}, {u"你好", "l"}}));
    ASSERT_EQ(WordsOf(words), (std::vector<std::u16string>{u"甲乙", u"丙丁", u"3.14", u"abc", u"你好"}));
    EXPECT_EQ(words[0].tag, "nr");
    EXPECT_EQ(words[4].tag, "l");
    EXPECT_EQ(words[4].gloss, Gbk(u"你好"));
}

// 甲乙丙 is unknown and would split into single characters under any other tag.
TEST_F(MergeAndSplitTest, EveryNameAndNumberTagKeepsAnUnknownWordWhole) {
    for (const char* tag : {"nr", "ns", "m", "nx"}) {
        std::vector<StudyWord> words = MergeAndSplit(lexicon, Tokens({{u"甲乙丙", tag}}));
        ASSERT_EQ(WordsOf(words), std::vector<std::u16string>{u"甲乙丙"}) << tag;
        EXPECT_EQ(words[0].tag, tag);
    }
    EXPECT_EQ(MergeAndSplit(lexicon, Tokens({{u"甲乙丙", "n"}})).size(), 3u);
}

TEST_F(MergeAndSplitTest, HskCountersCountEveryWordAndItsLevel) {
    // Counting adds to what is there, so the counters must start at zero.
    WordCounters counters{};
    for (std::u16string_view word : {u"我", u"你好", u"走", u"中国", u"北京", u"吗", u"很"})
        CountWord(lexicon.hsk, counters, Gbk(word));
    // The total comes first, then levels 1 to 6. 我 and 你好 are level 1, 走 and 很 level 2, 中国 level 3
    // and 北京 level 6; 吗 is in no list and shows only in the total of 7.
    EXPECT_EQ(counters, (WordCounters{7, 2, 2, 1, 0, 0, 1}));
}

class SegmentWithoutEngineTest : public MergeAndSplitTest {};

TEST_F(SegmentWithoutEngineTest, DictionaryAloneCutsTheWords) {
    CClause clause = SegmentClause(lexicon, 3, 2, true, false, u"我很好abc。");
    EXPECT_EQ(Words(clause), (std::vector<std::u16string>{u"我", u"很", u"好", u"abc", u"。"}));
    EXPECT_EQ(clause.index, 3);
    EXPECT_EQ(clause.sentenceNumber, 2);
    EXPECT_EQ(clause.alignment, std::vector<std::int32_t>(5, 0));
    // The gloss line keeps 我, 很 and 好 in Chinese although the dictionary has English for them.
    EXPECT_EQ(clause.glossLine, " " + Gbk(u"我") + " " + Gbk(u"很") + " " + Gbk(u"好") + " abc " + Gbk(u"。"));
}

TEST_F(SegmentWithoutEngineTest, CharactersWithoutCodeBecomeAWordOfTheirOwn) {
    // A run of characters without a GBK code forms one word: the two faces stand side by side,
    // while 我 keeps U+20000 apart from them. kKeptTag marks such words, and converting back to
    // Unicode restores their characters.
    CClause clause = SegmentClause(lexicon, 0, 1, true, false, u"你好😀😀我\U00020000很");
    EXPECT_EQ(Words(clause), (std::vector<std::u16string>{u"你好", u"😀😀", u"我", u"\U00020000", u"很"}));
    EXPECT_EQ(clause.tags, (std::vector<std::string>{"by cedict", std::string(kKeptTag), "", std::string(kKeptTag), ""}));
    EXPECT_EQ(lexicon::gbkToUnicode(lexicon.maps, clause.glossLine), u" hello 😀😀 我 \U00020000 很");
}

}  // namespace
}  // namespace study::testing
