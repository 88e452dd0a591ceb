/*
 * Checks flashcards in both directions: GBK words to card lines, and card files back to GBK words.
 * The fixture builds cards from a two-word dictionary, one HSK level and one example, so a single
 * call yields full, partial and bare cards. The last test merges imported words into the learner's
 * lists and needs no maps.
 */
#include <gtest/gtest.h>

#include "gbk_fixture.h"
#include "lexicon/review/word_cards.h"

namespace review {
namespace {

using testing::gbk;

class WordCardsTest : public ::testing::Test {
protected:
    std::vector<WordCard> cardsOf(const std::set<std::string>& gbkWords) {
        return wordCards(
            gbkWords, maps,
            [](const std::string& word) {
                std::vector<lexicon::DictionaryEntry> entries;
                if (word == gbk("学习")) entries.push_back({gbk("學習"), word, " [xue2 xi2] ", "/to learn/to study/"});
                // The tab inside the sense must come out as a space, or it would start a new
                // column in the card line.
                if (word == gbk("你好")) entries.push_back({word, word, " [ni3 hao3] ", "/hello/hi\tthere/"});
                return entries;
            },
            hsk, [](const std::string& word) { return word == gbk("学习") ? "我学习。 I study." : ""; });
    }

    // The maps need the tone-marked vowels as well as the characters, because the pinyin passes
    // through GBK on its way to UTF-8.
    lexicon::CharacterMaps maps = testing::mapsFor("学习學習你好中文們们國国xuéíǐǎ", {{u'學', u'学'}, {u'習', u'习'},
                                                                                  {u'們', u'们'}, {u'國', u'国'}});
    lexicon::HskList hsk{{{gbk("学习"), "1"}}, {}, {}};
};

TEST_F(WordCardsTest, EachFormatPutsTheCardOnOneTabSeparatedLine) {
    const std::vector<WordCard> cards = cardsOf({gbk("学习"), gbk("你好"), gbk("中文")});
    ASSERT_EQ(cards.size(), 3u);
    // The cards come in the byte order of the GBK set, so the cases find them by word. The
    // pointers stay valid because cards does not change afterwards.
    std::map<std::string, const WordCard*> byWord;
    for (const WordCard& card : cards) byWord[card.word] = &card;
    const struct {
        const char* word;
        CardFormat format;
        const char* line;
    } cases[] = {
        {"学习", CardFormat::Tsv, "学习\txué xí\tto learn; to study\t1\t我学习。 I study."},
        {"学习", CardFormat::Pleco, "学习[學習]\txué xí\tto learn; to study (HSK 1) Example: 我学习。 I study."},
        {"你好", CardFormat::Tsv, "你好\tnǐ hǎo\thello; hi there\t\t"},
        {"你好", CardFormat::Pleco, "你好\tnǐ hǎo\thello; hi there"},
        {"中文", CardFormat::Tsv, "中文\t\t\t\t"},
        {"中文", CardFormat::Pleco, "中文\t\t"},
    };
    for (const auto& c : cases) EXPECT_EQ(cardLine(*byWord.at(c.word), c.format), c.line) << c.word;
}

TEST_F(WordCardsTest, ImportReadsTheFirstFieldOfEitherFormatOnceAndSimplified) {
    // The byte-order mark has to go before the "#" is seen at the start of the line. 學習[學習]
    // reduces to 学习 and is dropped as a repeat, 你😀 is dropped whole and not shortened to 你, and
    // the last word counts although no line break follows it.
    const std::string file =
        "\xEF\xBB\xBF#separator:tab\n"
        "学习\txué xí\tto learn\t1\t\r\n"
        "//Lesson 1\n"
        "學習[學習]\txué xí\tto learn\n"
        "  你们  \n"
        "\n"
        "中國\n"
        "你😀\tnot GBK\n"
        "你好";
    EXPECT_EQ(cardFileWords(file, maps),
              (std::vector<std::string>{gbk("学习"), gbk("你们"), gbk("中国"), gbk("你好")}));
}

TEST_F(WordCardsTest, ExportedCardsReadBackAsTheirWords) {
    const std::set<std::string> words{gbk("学习"), gbk("你好"), gbk("中文")};
    for (CardFormat format : {CardFormat::Tsv, CardFormat::Pleco}) {
        std::string file;
        for (const WordCard& card : cardsOf(words)) file += cardLine(card, format) + "\n";
        const std::vector<std::string> read = cardFileWords(file, maps);
        // Compared as sets, since the point is which words survive. For Pleco this relies on the
        // import cutting 学习[學習] at the bracket.
        EXPECT_EQ(std::set<std::string>(read.begin(), read.end()), words);
    }
}

TEST(ImportToLearn, MergesIntoTheToLearnListAndLeavesKnownWordsOut) {
    lexicon::LearnerLists lists;
    lists.toLearnWords = {"a"};
    lists.knownWords = {"b"};
    // "b" is known and stays off the to-learn list, "a" is there already, and "c" and "d" are new:
    // 1, 1 and 2.
    const ImportCount count = importToLearn(lists, {"a", "b", "c", "d"});
    EXPECT_EQ(count.added, 2);
    EXPECT_EQ(count.alreadyToLearn, 1);
    EXPECT_EQ(count.alreadyKnown, 1);
    EXPECT_EQ(lists.toLearnWords, (std::set<std::string>{"a", "c", "d"}));
    EXPECT_EQ(lists.knownWords, (std::set<std::string>{"b"}));
}

}  // namespace
}  // namespace review
