/*
 * Holds the hand-made sentences, tables and texts from which the fixture files are built. They
 * share one small vocabulary: words such as 中国, 学生 and 北京 recur in the segmenter tables, the
 * phrase table, the dictionary, the corpus and the lookup words, so that a lookup finds something
 * in more than one of them. A word changed in one text may lose its match in the others. Lists are
 * built once and returned by reference, while the texts and the segmenter tables are made anew on
 * each call.
 */
#include "fixture_texts.h"

namespace fuzz {

const std::vector<std::string>& sampleSentences() {
    // The entries mix ASCII and full-width letters and digits, paired punctuation, kana, 〇 and
    // plain spaces. fixtureCharacters passes each of them to Gbk, so a new sentence should stay
    // within the GBK characters.
    static const std::vector<std::string> sentences = {
        "我是中国人民大学的学生。",
        "张小明说北京很好，王明也说好！",
        "三百五十个学生在3点到北京大学。",
        "他学习abc和ＡＢＣ，还有１２３。",
        "“你好”？（是的）【中国】",
        "李大明住在上海市，他说：我很好；",
        "カナ与中文",
        "二〇二四年一月",
        "a b x/y 中 国",
    };
    return sentences;
}

const std::vector<std::string>& sampleClauses() {
    static const std::vector<std::string> clauses = {
        "我 是 中国 人民 大学 的 学生",
        "张小明 说 北京 很 好",
        "三百五十 个 学生",
        "他 学习 abc",
        "我 很 好 ， 你 呢",
        "中国 人民 很 好 的 学生 说",
    };
    return clauses;
}

sirvan::test::ModelTables segmenterTables() {
    sirvan::test::ModelTables tables;
    // Long words stand beside their parts: 北京大学 has its own row, and so have 北京 and 大学, which the
    // bigram table also joins. A sentence with these characters can thus be cut in more than one
    // way.
    tables.core = {
        {"中国", "ns", 500}, {"人民", "n", 300}, {"大学", "n", 200}, {"中国人民大学", "nt", 20},
        {"北京", "ns", 400}, {"北京大学", "nt", 50}, {"上海", "ns", 300}, {"上海市", "ns", 60},
        {"我", "r", 900},    {"你", "r", 800},     {"他", "r", 700},    {"是", "v", 1000},
        {"的", "u", 2000},   {"学生", "n", 300},   {"学习", "v", 250},  {"学", "v", 100},
        {"说", "v", 600},    {"很", "d", 500},     {"好", "a", 500},    {"也", "d", 400},
        {"个", "q", 600},    {"在", "p", 700},     {"到", "v", 300},    {"住", "v", 100},
        {"和", "c", 800},    {"还有", "v", 100},   {"年", "q", 300},    {"月", "n", 200},
        {"点", "q", 200},    {"三", "m", 300},     {"百", "m", 200},    {"五", "m", 200},
        {"十", "m", 300},    {"一", "m", 900},     {"二", "m", 300},    {"明", "a", 50},
        {"小", "a", 300},    {"大", "a", 300},     {"张", "q", 100},    {"王", "n", 50},
        {"，", "w", 3000},   {"。", "w", 3000},    {"！", "w", 300},    {"？", "w", 300},
        {"：", "w", 300},    {"；", "w", 200},     {"“", "w", 300},     {"”", "w", 300},
        {",", "w", 100},     {"(", "w", 50},       {")", "w", 50},      {"未##数", "m", 800},
        {"未##人", "nr", 400}, {"未##地", "ns", 300},
    };
    // Each key joins two words with @, and both words have a row in the core table.
    tables.bigram = {
        {"中国@人民", "3", 50}, {"人民@大学", "3", 20}, {"北京@大学", "3", 30},
        {"我@是", "3", 100},   {"的@学生", "3", 40},   {"很@好", "3", 80},
        {"说@北京", "3", 5},   {"学生@。", "3", 30},   {"是@中国", "3", 20},
    };
    // The first list names the tags, the second gives pairs of them in order. All tags used in the
    // core table are in the first list, so a word with a new tag needs an entry here as well.
    tables.pos = sirvan::test::Table(
        {{"n", 3000}, {"v", 3000}, {"r", 2000}, {"u", 2000}, {"ns", 800}, {"nr", 400}, {"w", 3000},
         {"a", 900}, {"d", 900}, {"m", 1000}, {"q", 900}, {"p", 700}, {"c", 800}, {"nt", 70}},
        {{"r", "v", 900}, {"v", "ns", 300}, {"ns", "n", 200}, {"n", "u", 300}, {"u", "n", 600},
         {"n", "w", 800}, {"nr", "v", 200}, {"v", "ns", 100}, {"d", "a", 500}, {"a", "w", 400},
         {"m", "q", 600}, {"q", "n", 500}, {"p", "ns", 200}, {"w", "nr", 50}, {"c", "r", 100}});
    // With these roles 张小明说 from the first sample sentences reads 1, 2, 3, 4, and personTable has
    // the pairs 1-2, 2-3 and 3-4 for it. The shorter 王明也 reads 1, 3, 4 and needs the pair 1-3.
    tables.person = {{"张", "1", 100}, {"王", "1", 120}, {"李", "1", 110}, {"小", "2", 80},
                     {"大", "2", 60},  {"明", "3", 90},  {"说", "4", 40},  {"也", "4", 30},
                     {"住", "4", 20},  {"，", "5", 30},  {"。", "4", 30}};
    tables.personTable = sirvan::test::Table(
        {{"0", 1000}, {"1", 400}, {"2", 300}, {"3", 300}, {"4", 200}, {"5", 100}},
        {{"0", "1", 300}, {"1", "2", 250}, {"2", "3", 250}, {"3", "4", 150}, {"4", "0", 150}, {"1", "3", 60},
         {"5", "1", 40}, {"0", "0", 500}});
    // 在上海市 reads 4, 1, 2, 3 here, and placeTable holds the pairs 4-1, 1-2 and 2-3 for it, then 3-0
    // to leave the name.
    tables.place = {{"上", "1", 50}, {"海", "2", 40}, {"市", "3", 60}, {"北", "1", 50},
                    {"京", "2", 50}, {"住", "4", 30}, {"在", "4", 40}};
    tables.placeTable = sirvan::test::Table(
        {{"0", 1000}, {"1", 200}, {"2", 200}, {"3", 150}, {"4", 150}},
        {{"0", "4", 100}, {"4", "1", 100}, {"1", "2", 150}, {"2", "3", 120}, {"3", "0", 100}, {"0", "0", 500}});
    return tables;
}

std::string phraseTableText() {
    // 我 and 是 have two translations each, and their first four scores add up to 1 over the two
    // lines, as 0.9 and 0.1 do for 我. Phrases overlap as well: 人民 can be taken alone, with 中国
    // before it or with 大学 after it.
    return "我 ||| I ||| 0.9 0.8 0.9 0.8 2.718\n"
           "我 ||| me ||| 0.1 0.2 0.1 0.2 2.718\n"
           "是 ||| is ||| 0.6 0.5 0.6 0.5 2.718\n"
           "是 ||| am ||| 0.4 0.5 0.4 0.5 2.718\n"
           "中国 ||| China ||| 0.9 0.9 0.9 0.9 2.718\n"
           "中国 人民 ||| the Chinese people ||| 0.7 0.6 0.7 0.6 2.718\n"
           "人民 ||| people ||| 0.8 0.8 0.8 0.8 2.718\n"
           "人民 大学 ||| Renmin University ||| 0.5 0.5 0.5 0.5 2.718\n"
           "大学 ||| university ||| 0.9 0.9 0.9 0.9 2.718\n"
           "的 ||| of ||| 0.5 0.5 0.5 0.5 2.718\n"
           "的 学生 ||| student of ||| 0.3 0.3 0.3 0.3 2.718\n"
           "学生 ||| student ||| 0.9 0.9 0.9 0.9 2.718\n"
           "说 ||| says ||| 0.7 0.7 0.7 0.7 2.718\n"
           "北京 ||| Beijing ||| 0.9 0.9 0.9 0.9 2.718\n"
           "很 好 ||| very good ||| 0.8 0.8 0.8 0.8 2.718\n"
           "很 ||| very ||| 0.8 0.8 0.8 0.8 2.718\n"
           "好 ||| good ||| 0.8 0.8 0.8 0.8 2.718\n"
           "， ||| , ||| 0.9 0.9 0.9 0.9 2.718\n"
           "你 呢 ||| and you ||| 0.9 0.9 0.9 0.9 2.718\n";
}

std::string arpaText() {
    // The counts in the header must equal the lines in the sections: 12, 6 and 2. The last number
    // of a line is the optional back-off weight. By the usual ARPA rule, china after "<s> i" has
    // no longer entry and scores -0.1 - 0.3 - 1.4 = -1.8.
    return "\\data\\\n"
           "ngram 1=12\n"
           "ngram 2=6\n"
           "ngram 3=2\n"
           "\n"
           "\\1-grams:\n"
           "-1.0\t<s>\t-0.5\n"
           "-0.7\t</s>\n"
           "-2.0\t<unk>\n"
           "-1.1\ti\t-0.3\n"
           "-1.2\tis\t-0.2\n"
           "-1.3\tam\t-0.2\n"
           "-1.4\tchina\t-0.2\n"
           "-1.5\tpeople\t-0.2\n"
           "-1.6\tthe\t-0.4\n"
           "-1.7\tuniversity\n"
           "-1.8\tstudent\n"
           "-1.9\tvery\t-0.1\n"
           "\n"
           "\\2-grams:\n"
           "-0.4\t<s> i\t-0.1\n"
           "-0.3\ti am\t-0.25\n"
           "-0.6\tthe people\n"
           "-0.8\tstudent </s>\n"
           "-0.5\tvery good\n"
           "-0.7\tam a\n"
           "\n"
           "\\3-grams:\n"
           "-0.2\t<s> i am\n"
           "-0.05\ti am a\n"
           "\n"
           "\\end\\\n";
}

std::string dictionaryInput() {
    // After the key come the reading, the meanings between slashes, and the simplified and
    // traditional forms, parted by @@. 好 has two lines with different readings, so one key leads
    // to two entries.
    return "中国 ||| Zhong1 guo2 @@ /China/ @@ 中国 @@ 中國 ||| 999\n"
           "人民 ||| ren2 min2 @@ /the people/CL:個|个[ge4]/ @@ 人民 @@ 人民 ||| 999\n"
           "大学 ||| da4 xue2 @@ /university/college/ @@ 大学 @@ 大學 ||| 999\n"
           "学 ||| xue2 @@ /to learn/to study/ @@ 学 @@ 學 ||| 999\n"
           "学生 ||| xue2 sheng5 @@ /student/schoolchild/ @@ 学生 @@ 學生 ||| 999\n"
           "好 ||| hao3 @@ /good/well/ @@ 好 @@ 好 ||| 999\n"
           "好 ||| hao4 @@ /to be fond of/ @@ 好 @@ 好 ||| 999\n"
           "说 ||| shuo1 @@ /to speak/to say/ @@ 说 @@ 說 ||| 999\n"
           "北京 ||| Bei3 jing1 @@ /Beijing/ @@ 北京 @@ 北京 ||| 999\n"
           "很 ||| hen3 @@ /very/quite/ @@ 很 @@ 很 ||| 999\n"
           "个 ||| ge4 @@ /individual/classifier for people or objects/ @@ 个 @@ 個 ||| 999\n"
           "三 ||| san1 @@ /three/3/ @@ 三 @@ 三 ||| 999\n";
}

std::string hskText() {
    // Starts with the UTF-8 byte-order mark and uses CRLF line ends. Levels 5, 7 and 8 have no
    // words, so one heading can directly follow another.
    return "\xEF\xBB\xBF***HSK1\r\n我\r\n是\r\n好\r\n很\r\n***HSK2\r\n学生\r\n中国\r\n***HSK3\r\n大学\r\n"
           "***HSK4\r\n人民\r\n***HSK5\r\n***HSK6\r\n北京\r\n***HSK7\r\n***HSK8\r\n***HSK9\r\n说\r\n";
}

// Lines end in two carriage returns and a line feed; a reader that drops just one return keeps a
// stray one on the word.
std::string learnerListText() { return "中国\r\r\n大学\r\r\n学生\r\r\n说\r\r\n"; }

const std::vector<std::string>& corpusPairs() {
    // Punctuation is a token of its own, set off by spaces. 学生 occurs in three pairs and 北京 in
    // two, so a search can give several sentences.
    static const std::vector<std::string> pairs = {
        "我 是 学生 。 ||| I am a student .",
        "中国 人民 很 好 。 ||| The Chinese people are very good .",
        "他 说 北京 很 好 。 ||| He says Beijing is very good .",
        "我 是 大学 的 学生 。 ||| I am a student of the university .",
        "你 好 ！ ||| Hello !",
        "三 个 学生 在 北京 。 ||| Three students are in Beijing .",
    };
    return pairs;
}

const std::vector<std::string>& lookupWords() {
    // 学 and "人民 大学" are not tokens of the corpus pairs, so they exercise the miss there, while the
    // dictionary has the first and the phrase table the second.
    static const std::vector<std::string> words = {"中国", "学生", "好", "北京", "大学", "你", "。", "学", "人民 大学"};
    return words;
}

}  // namespace fuzz
