/*
 * Takes words from a Chinese-English lexicon towards the core dictionary. A line gives a form with
 * a tag guessed from its reading and definitions, or nothing; the resulting words are then checked
 * against the training clauses and given a count; and the entries that remain are added to the
 * core only where it lacks the form. The corpus therefore overrules the lexicon twice, in how it
 * cuts text and in the counts it already has.
 */
#include "lexicon_words.h"

#include <gtest/gtest.h>

#include "gbk.h"
#include "sirvan/model_layout.h"

using namespace segtrain;

TEST(LexiconLine, TagsAreGuessedFromReadingAndDefinitions) {
    struct Case {
        const char* line;
        const char* form;
        const char* tag;  // nullptr: the line gives no word
    };
    // A capitalised reading marks a proper name. Life dates, "(name)" or "surname" then make it
    // nr; words such as River, city or Republic, or a reference to a 市 or 县, make it ns; otherwise
    // it is nz. In lower case, a definition starting with "to" gives v and others n. Single
    // characters take Ng or Vg instead, even 王 with its surname reading.
    const Case cases[] = {
        {"会谈||| [hui4 tan2] @@ /to hold talks/talks/ @@ 会谈 @@ 會談 ||| 999", "会谈", "v"},
        {"电台||| [dian4 tai2] @@ /radio station/CL:個|个[ge4]/ @@ 电台 @@ 電台 ||| 999", "电台", "n"},
        {"大同||| [Da4 tong2] @@ /Datong prefecture level city in Shanxi/ @@ 大同 @@ 大同 ||| 999", "大同", "ns"},
        {"叶利钦||| [Ye4 li4 qin1] @@ /Boris Yeltsin (1931-2007), Russian politician/ @@ 叶利钦 @@ 葉利欽 ||| 999",
         "叶利钦", "nr"},
        {"董卓||| [Dong3 Zhuo2] @@ /Dong Zhuo (-192), general/ @@ 董卓 @@ 董卓 ||| 999", "董卓", "nr"},
        {"雷锋||| [Lei2 Feng1] @@ /Lei Feng (1940–1962), a soldier/ @@ 雷锋 @@ 雷鋒 ||| 999", "雷锋", "nr"},
        {"皮克林||| [Pi2 ke4 lin2] @@ /Pickering (name)/ @@ 皮克林 @@ 皮克林 ||| 999", "皮克林", "nr"},
        {"托马斯||| [Tuo1 ma3 si1] @@ /Thomas (male name)/ @@ 托马斯 @@ 托馬斯 ||| 999", "托马斯", "nr"},
        {"桥本||| [Qiao2 ben3] @@ /Hashimoto (Japanese surname)/ @@ 桥本 @@ 橋本 ||| 999", "桥本", "nr"},
        {"长江||| [Chang2 Jiang1] @@ /Yangtze River, 6300 km/ @@ 长江 @@ 長江 ||| 999", "长江", "ns"},
        {"郴州||| [Chen1 zhou1] @@ /see 郴州市[Chen1 zhou1 Shi4]/ @@ 郴州 @@ 郴州 ||| 999", "郴州", "ns"},
        {"阜平||| [Fu4 ping2] @@ /see 阜平縣|阜平县[Fu4 ping2 Xian4]/ @@ 阜平 @@ 阜平 ||| 999", "阜平", "ns"},
        {"中非共和国||| [Zhong1 fei1 Gong4 he2 guo2] @@ /Central African Republic/ @@ 中非共和国 @@ x ||| 999",
         "中非共和国", "ns"},
        {"雅典||| [Ya3 dian3] @@ /see 雅典娜[Ya3 dian3 na4]/ @@ 雅典 @@ 雅典 ||| 999", "雅典", "nz"},
        {"欧佩克||| [Ou1 pei4 ke4] @@ /OPEC/ @@ 欧佩克 @@ 歐佩克 ||| 999", "欧佩克", "nz"},
        {"嫂||| [sao3] @@ /older brother's wife/ @@ 嫂 @@ 嫂 ||| 999", "嫂", "Ng"},  // a character: a morpheme
        {"嫁||| [jia4] @@ /to marry (of a woman)/ @@ 嫁 @@ 嫁 ||| 999", "嫁", "Vg"},
        {"王||| [Wang2] @@ /surname Wang/ @@ 王 @@ 王 ||| 999", "王", "Ng"},
        {"中华人民共和国||| [Zhong1 hua2] @@ /PRC/ @@ 中华人民共和国 @@ x ||| 999", nullptr, nullptr},  // seven
        {"１１区||| [11 Qu1] @@ /Japan/ @@ １１区 @@ １１區 ||| 999", nullptr, nullptr},            // not all Chinese
        {"会谈 no separators", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<LexiconWord> word = ParseLexiconLine(Gbk(c.line));
        // An ASSERT, so the lines below may rely on a word being present exactly when the case
        // names a tag.
        ASSERT_EQ(word.has_value(), c.tag != nullptr) << c.line;
        if (!word) continue;
        EXPECT_EQ(word->form, Gbk(c.form));
        EXPECT_EQ(sirvan::TagName(word->tag), c.tag) << c.line;
    }
}

TEST(LexiconEntries, RunsTheCorpusCutsIntoSeveralWordsAreLeftOut) {
    auto paragraph = ParseCorpusLine(Gbk("19980101-01-001-001/m  记者/n  说/v  会/v  谈/v  好/a"));
    std::vector<Clause> training = SplitClauses(*paragraph);
    std::vector<LexiconWord> words{{Gbk("记者说"), sirvan::PackTag("n")},
                                   {Gbk("会谈"), sirvan::PackTag("v")},
                                   {Gbk("者说"), sirvan::PackTag("n")},  // crosses a word: not a cut run
                                   {Gbk("秘密"), sirvan::PackTag("n")},
                                   {Gbk("秘密"), sirvan::PackTag("a")}};  // the first offer wins
    // The corpus writes 记者说 as 记者 and 说, and 会谈 as 会 and 谈, so both forms are rejected. 者说 also
    // occurs in the text but starts inside 记者, so it stays. The last argument is the count that
    // each accepted entry receives.
    DictionaryCounts entries = LexiconEntries(words, training, 2);
    EXPECT_EQ(entries.Total(Gbk("记者说")), 0);
    EXPECT_EQ(entries.Total(Gbk("会谈")), 0);
    EXPECT_EQ(entries.Count(Gbk("者说"), sirvan::PackTag("n")), 2);
    EXPECT_EQ(entries.Count(Gbk("秘密"), sirvan::PackTag("n")), 2);
    // A total of 2 and not 4 shows that the second offer of 秘密, tagged a, added nothing.
    EXPECT_EQ(entries.Total(Gbk("秘密")), 2);

    DictionaryCounts core;
    core.Add(Gbk("秘密"), sirvan::PackTag("a"), 5);
    // The test for unseen goes by the form alone: the core has 秘密 only as a, yet the entry tagged
    // n is passed over as well, so the total stays 5 and does not become 7.
    AddUnseenWords(core, entries);
    EXPECT_EQ(core.Total(Gbk("秘密")), 5);  // the corpus's own counts stay
    EXPECT_EQ(core.Count(Gbk("者说"), sirvan::PackTag("n")), 2);
}
