/*
 * Checks how names, titles, numbered congresses and terms get their English. The rule tests build
 * a clause of GBK words with segmenter tags, let TranslationPieces cut it into pieces, and look at
 * the piece marked kept, whose English is already settled. The others feed result lines made of
 * codes and English to PlaceTranslation or RewriteResult and check how names come out. The
 * expected English rests on the dictionary lines written by the fixture, so a change there can
 * change results here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/study/name_english.h"
#include "app/study/numbered_bodies.h"
#include "app/study/translate_clause.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

// One clause and the rule phrase expected in it: first is the index of the phrase's first word,
// count the number of words it covers. Both go unread when english is null.
struct RuleCase {
    std::vector<std::pair<std::u16string_view, const char*>> words;
    std::size_t first, count;
    const char* english;  // nullptr: no rule phrase
};

class NameRulesTest : public StudyFixture {
protected:
    NameRulesTest() { LoadWithoutEngines(); }

    using Words = std::vector<std::pair<std::u16string_view, const char*>>;
    // Builds by hand what the segmenter would deliver, with one alignment entry for each word. The
    // clause points at the fixture's lexicon, so it must not outlive the test.
    CClause Clause(const Words& words) {
        CClause clause;
        clause.lexicon = &lexicon;
        for (auto [word, tag] : words) {
            clause.words.push_back(Gbk(word));
            clause.tags.push_back(tag);
            clause.glossLine += " " + Gbk(word);
        }
        clause.alignment.assign(clause.words.size(), 0);
        return clause;
    }

    // The first rule phrase of each case's clause is where the case says, or there is none.
    template <std::size_t N>
    void ExpectRulePhrases(const RuleCase (&cases)[N]) {
        for (const RuleCase& c : cases) {
            CClause clause = Clause(c.words);
            std::vector<TranslationPiece> pieces = TranslationPieces(clause);
            const auto rule = std::find_if(pieces.begin(), pieces.end(), [](const TranslationPiece& p) { return p.kept; });
            if (!c.english) {
                // The streamed text is evaluated only if the check fails, and then rule points at
                // a real piece, so the end iterator is never dereferenced here.
                EXPECT_EQ(rule, pieces.end()) << rule->text;
                continue;
            }
            // A failed ASSERT leaves the helper at once, which keeps the lines below from reading
            // through the end iterator; the rest of the table is then skipped.
            ASSERT_NE(rule, pieces.end()) << c.english;
            EXPECT_EQ(rule->text, c.english);
            EXPECT_EQ(rule->firstWord, c.first) << c.english;
            EXPECT_EQ(rule->wordCount, c.count) << c.english;
        }
    }
};

TEST_F(NameRulesTest, TitlesAfterNamesAndNumberedCongressesAreRenderedByRule) {
    // Premier goes with a name that opens with a known surname, as 李 does; 克强 has none and gets
    // Prime Minister. A numeral straight before 届 may count times, so 三 and 20 give no phrase
    // there, but 第 in front makes it an ordinal: 第, 三 and 届 are three words from index 0. 党的
    // before a congress adds CPC and 精神 after it adds the spirit of, and both widen the word
    // count.
    const RuleCase cases[] = {
        {{{u"李克强", "nr"}, {u"总理", "n"}}, 0, 2, "Premier Li Keqiang"},
        {{{u"克强", "nr"}, {u"总理", "n"}}, 0, 2, "Prime Minister Keqiang"},  // not a Chinese name
        {{{u"他", "r"}, {u"张", "nr"}, {u"女士", "n"}}, 1, 2, "Ms Zhang"},
        {{{u"伊诺", "nr"}, {u"先生", "n"}}, 0, 2, "Mr Inov"},  // the dictionary's name, its surname alone
        {{{u"伊诺", "nr"}, {u"总理", "n"}}, 0, 2, "Prime Minister Sergei Inov"},
        {{{u"他", "r"}, {u"先生", "n"}}, 0, 0, nullptr},  // no name
        {{{u"李克强", "nr"}, {u"很", "d"}}, 0, 0, nullptr},  // no title
        {{{u"十九", "m"}, {u"大", "a"}, {u"好", "a"}}, 0, 2, "the 19th National Congress"},
        {{{u"党", "n"}, {u"的", "u"}, {u"十九", "m"}, {u"大", "a"}}, 0, 4, "the 19th CPC National Congress"},
        {{{u"学", "v"}, {u"十九", "m"}, {u"大", "a"}, {u"精神", "n"}}, 1, 3, "the spirit of the 19th National Congress"},
        {{{u"三", "m"}, {u"大", "a"}}, 0, 0, nullptr},  // not a congress's number
        {{{u"十", "m"}, {u"大", "a"}}, 0, 0, nullptr},  // the top ten
        {{{u"十九", "m"}, {u"届", "q"}, {u"中央", "n"}}, 0, 2, "the 19th"},
        {{{u"第十九", "m"}, {u"届", "q"}}, 0, 2, "the 19th"},
        {{{u"他", "r"}, {u"第", "m"}, {u"52", "m"}, {u"届", "q"}}, 1, 3, "the 52nd"},
        {{{u"0", "m"}, {u"届", "q"}}, 0, 0, nullptr},
        {{{u"三", "m"}, {u"届", "q"}}, 0, 0, nullptr},   // three times
        {{{u"20", "m"}, {u"届", "q"}}, 0, 0, nullptr},   // twenty times
        {{{u"第", "m"}, {u"三", "m"}, {u"届", "q"}}, 0, 3, "the 3rd"},
    };
    ExpectRulePhrases(cases);
}

TEST_F(NameRulesTest, ANameWithItsSpellingInBracketsIsThatSpelling) {
    // The phrase covers the name, both brackets and the words between: 伊诺, (, Sergei, Inov and )
    // are five words from index 0. The empty tag on Sergei is what Tokenise gives a word without a
    // slash, as when a spelling with a space carries its tag only at the end.
    const RuleCase cases[] = {
        {{{u"伊诺", "nr"}, {u"(", "w"}, {u"Sergei", ""}, {u"Inov", "nx"}, {u")", "w"}, {u"很", "d"}}, 0, 5, "Sergei Inov"},
        {{{u"他", "r"}, {u"李克强", "nr"}, {u"(", "w"}, {u"Li", ""}, {u"Keqiang", "nx"}, {u")", "w"}}, 1, 5,
         "Li Keqiang"},
        {{{u"伊诺", "nr"}, {u"(", "w"}, {u"WHO", "nx"}, {u")", "w"}}, 0, 0, nullptr},  // an acronym
        {{{u"他", "r"}, {u"(", "w"}, {u"Li", "nx"}, {u")", "w"}}, 0, 0, nullptr},     // no name before it
        {{{u"伊诺", "nr"}, {u"(", "w"}, {u"Inov", "nx"}}, 0, 0, nullptr},               // not closed
    };
    ExpectRulePhrases(cases);
}

TEST_F(NameRulesTest, ARulePhraseIsPlacedOnAllItsWordsBetweenTheEnginesPieces) {
    CClause clause = Clause({{u"他", "r"}, {u"李克强", "nr"}, {u"总理", "n"}, {u"很", "d"}, {u"好", "a"}});
    const std::vector<TranslationPiece> pieces = TranslationPieces(clause);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].wordCount, 1u);
    EXPECT_EQ(pieces[2].firstWord, 3u);
    EXPECT_EQ(pieces[2].wordCount, 2u);
    // A kept piece needs no engine, so null will do. Its code counts from the piece's own first
    // word: start 0 times 100 plus end 1 gives 1.
    EXPECT_EQ(TranslatePiece(nullptr, pieces[1]), "1::Premier Li Keqiang");
    // Codes are shifted by the first word of their piece: the last piece starts at word 3, so its
    // 0 and 101 land on words 3 and 4.
    PlaceTranslation(clause, pieces, {" || 0 :: he", TranslatePiece(nullptr, pieces[1]), " || 0 :: very || 101 :: good"});
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"he", "Premier Li Keqiang", "very", "good"}));
    // An entry is the phrase number times 10 plus a mark: 1 for the phrase's first word, 2 for its
    // last, 3 for a word that is the whole phrase. Phrase 1 has two words and so gives 11 and 12.
    EXPECT_EQ(clause.alignment, (std::vector<std::int32_t>{3, 11, 12, 23, 33}));
}

TEST_F(NameRulesTest, NamesTheTableGivesAsTheirPinyinAreWrittenAsNames) {
    // 伊诺 has a dictionary entry and takes the name from it; 天人 has none, so its pinyin is merely
    // capitalised.
    CClause clause = Clause({{u"伊诺", "nr"}, {u"天人", "ns"}, {u"人天", "n"}, {u"天人", "ns"}, {u"很", "d"}});
    PlaceTranslation(clause, {TranslationPiece{0, 5, clause.glossLine}},
                     {" || 0 :: yinuo || 101 :: tianren || 202 :: rentian || 304 :: tianren very"});
    // Not a name, and a phrase with more than the name, keep the table's English.
    EXPECT_EQ(clause.phraseTexts, (std::vector<std::string>{"Sergei Inov", "Tianren", "rentian", "tianren very"}));
}

TEST(NumberedBodies, SmallNumbersAndTheirOrdinals) {
    // The characters around 十 are the tens and the units: 二十一 is 2 times 10 plus 1, and 十 with
    // nothing before it is one ten.
    EXPECT_EQ(SmallChineseNumber(u"九"), 9);
    EXPECT_EQ(SmallChineseNumber(u"十"), 10);
    EXPECT_EQ(SmallChineseNumber(u"十九"), 19);
    EXPECT_EQ(SmallChineseNumber(u"二十"), 20);
    EXPECT_EQ(SmallChineseNumber(u"二十一"), 21);
    for (std::u16string_view other : {u"一百", u"十九九", u"大十", u"大", u""}) EXPECT_FALSE(SmallChineseNumber(other));
    // 11 ends in 1 yet takes th, while 21 takes st, so the last digit alone doesn't decide the
    // ending.
    EXPECT_EQ(Ordinal(11), "11th");
    EXPECT_EQ(Ordinal(19), "19th");
    EXPECT_EQ(Ordinal(21), "21st");
    EXPECT_EQ(Ordinal(22), "22nd");
    EXPECT_EQ(Ordinal(23), "23rd");
}

TEST_F(NameRulesTest, ForeignNamesOfThreeCharactersOrMoreAreSpeltByTheTransliterationModel) {
    // With one spelling for every place in a name, the expected English is the spellings joined:
    // i, va, no and v give Ivanov. 克 and 强 get none, which is why 伊克强 falls back to pinyin.
    for (NamePlace place : {NamePlace::First, NamePlace::Inner, NamePlace::Last}) {
        lexicon.transliteration.addSpelling(Gbk(u"伊"), place, {"i", 0});
        lexicon.transliteration.addSpelling(Gbk(u"万"), place, {"va", 0});
        lexicon.transliteration.addSpelling(Gbk(u"诺"), place, {"no", 0});
        lexicon.transliteration.addSpelling(Gbk(u"夫"), place, {"v", 0});
    }
    NameTags nameTags;
    // 伊万·诺夫 is not among the tagged words, so its row shows that the dot is enough to mark a name.
    for (const char16_t* word : {u"伊万诺夫", u"诺夫", u"李克强", u"张伊诺", u"伊诺夫", u"伊克强"}) nameTags[Gbk(word)] = "nr";
    struct Case {
        std::u16string word;
        const char* english;
    } cases[] = {
        {u"伊万诺夫", "Ivanov"},
        {u"伊万·诺夫", "Iva Nov"},  // a name with a dot is foreign, each part spelt on its own
        {u"李克强", "Li Keqiang"},  // a Chinese name stays pinyin
        {u"张伊诺", "Giannino"},    // the dictionary's name first, though 张 is a surname
        {u"伊诺夫", "Inov"},        // after a rarer surname, characters of transliterations
        {u"伊克强", "Yi Keqiang"},  // and characters no transliteration uses
        {u"诺夫", "Nuofu"},         // two characters: more often Chinese than foreign
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewriteResult(lexicon, " || 0 :: " + Gbk(c.word), "", nameTags), std::string(" || 0 :: ") + c.english)
            << c.english;
}

// Names spelt in pinyin instead would change the English: only a folder made
// without the model may lack it without a word.
TEST_F(NameRulesTest, TheTransliterationModelIsReadWhenWholeAndNamedWhenDamagedOrLost) {
    std::filesystem::create_directories("data");
    const std::string whole = "w\t0.5\ns\tAB\t2\tov\t-0.1\n";
    // file and checksum hold the contents to write, or nullopt for a file that isn't there;
    // message is the start of the one message expected. The malformed row differs from the whole
    // one just in the capitals of its spelling.
    struct Case {
        const char* name;
        std::optional<std::string> file, checksum;
        bool read;
        const char* message;
    } cases[] = {
        {"whole", whole, std::nullopt, true, nullptr},
        {"malformed", "w\t0.5\ns\tAB\t2\tOV\t-0.1\n", std::nullopt, false, "data/transliteration.txt: a line is malformed"},
        {"not its checksum", whole, "CRC-32 00000000 25\n", false, "data/transliteration.txt: "},
        {"never made", std::nullopt, std::nullopt, false, nullptr},
        {"lost", std::nullopt, "CRC-32 00000000 25\n", false, "Couldn't find data/transliteration.txt"},
    };
    for (const Case& c : cases) {
        // Files and spellings left by the case before would decide the result, so both files go
        // and the model is emptied. remove reports no error for a file that doesn't exist.
        std::filesystem::remove("data/transliteration.txt");
        std::filesystem::remove("data/transliteration.txt.sum");
        // Binary mode keeps a line feed one byte on Windows, and the temporary stream closes at
        // the end of the statement, before the loader opens the file.
        if (c.file) std::ofstream("data/transliteration.txt", std::ios::binary) << *c.file;
        if (c.checksum) std::ofstream("data/transliteration.txt.sum", std::ios::binary) << *c.checksum;
        lexicon.transliteration = TransliterationModel{};
        LoadMessages messages;
        LoadTransliteration(lexicon, messages);
        EXPECT_EQ(lexicon.transliteration.empty(), !c.read) << c.name;
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.name;
        // rfind from position 0 can match only at the start, so the wording after the prefix is
        // left open.
        if (c.message) EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << c.name << ": " << messages[0];
    }
    std::filesystem::remove("data/transliteration.txt.sum");
}

}  // namespace
}  // namespace study::testing
