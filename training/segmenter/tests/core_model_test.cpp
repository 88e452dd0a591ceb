/*
 * Follows corpus clauses into the counts of the core model: where a paragraph is cut, which words,
 * pairs and tags a clause adds, what each name policy does to person names, and which delimiters
 * the finished dictionary holds. The model tests add one clause to an empty CoreModel and then
 * query its words, bigrams and tags. These tables are checked separately because a name can be
 * absent from the words and still take part in the pairs and the tag sequence.
 */
#include "core_model.h"

#include <gtest/gtest.h>

#include "gbk.h"
#include "graph_units.h"
#include "sirvan/model_layout.h"

using namespace segtrain;

namespace {

// Expects a line that parses to one clause; words after a delimiter such as ， or 。 would start a
// second clause and fail the count.
Clause OneClause(const std::string& line) {
    auto paragraph = ParseCorpusLine(Gbk(line));
    auto clauses = SplitClauses(*paragraph);
    EXPECT_EQ(clauses.size(), 1u);
    return clauses.front();
}

std::string Key(const std::string& first, const std::string& second) {
    return sirvan::BigramKey(first, second);
}

const std::int32_t kNr = sirvan::PackTag("nr");

}  // namespace

// The enumeration comma 、 does not cut, while ， and 。 do and stay at the end of their clause. The
// words left after the last delimiter form a clause too.
TEST(Clauses, CutAfterClauseDelimitersOnly) {
    auto paragraph = ParseCorpusLine(Gbk("19980103-01-001-001/m  我/r  来/v  了/y  ，/w  他/r  、/w  "
                                         "她/r  走/v  了/y  。/w  好/a"));
    auto clauses = SplitClauses(*paragraph);
    ASSERT_EQ(clauses.size(), 3u);
    EXPECT_EQ(clauses[0].text, Gbk("我来了，"));
    EXPECT_EQ(clauses[1].text, Gbk("他、她走了。"));
    // Token spans are byte offsets from the start of their clause: 他 takes bytes 0 to 2, so 、
    // begins at 2. Counted from the start of the paragraph it would be 10, after the eight bytes
    // of 我来了，.
    EXPECT_EQ(clauses[1].tokens[1].span.begin, 2u);
    EXPECT_EQ(clauses[2].text, Gbk("好"));
    EXPECT_EQ(clauses[2].day, 19980103);
}

TEST(CoreModel, CountsWordsPairsAndTagsOfAClause) {
    CoreModel model;
    // The clause is counted as 始##始, 未##数/m, 年/t, 我/r, 爱/v, 我/r, 。/w, 末##末. The year is split
    // before counting, which is why its whole text has a total of 0 and the tag sequence opens
    // with the pairs begin-m and m-t.
    model.AddClause(OneClause("19980101-01-001-001/m  １９９８年/t  我/r  爱/v  我/r  。/w"), NamePolicy::kKeepNames, {});
    EXPECT_EQ(model.words.Count(Gbk("始##始"), kBeginTag), 1);
    EXPECT_EQ(model.words.Count(Gbk("末##末"), kEndTag), 1);
    EXPECT_EQ(model.words.Count(Gbk("未##数"), kPlaceholderTag), 1);
    EXPECT_EQ(model.words.Total(Gbk("未##数")), 1);
    EXPECT_EQ(model.words.Count(Gbk("年"), sirvan::PackTag("t")), 1);
    EXPECT_EQ(model.words.Count(Gbk("我"), sirvan::PackTag("r")), 2);
    EXPECT_EQ(model.words.Total(Gbk("１９９８年")), 0);
    EXPECT_EQ(model.bigrams.Count(Key(Gbk("始##始"), Gbk("未##数")), sirvan::kBigramTag), 1);
    EXPECT_EQ(model.bigrams.Count(Key(Gbk("未##数"), Gbk("年")), sirvan::kBigramTag), 1);
    EXPECT_EQ(model.bigrams.Count(Key(Gbk("。"), Gbk("末##末")), sirvan::kBigramTag), 1);
    EXPECT_EQ(model.tags.PairCount(kBeginTag, sirvan::PackTag("m")), 1);
    EXPECT_EQ(model.tags.PairCount(sirvan::PackTag("m"), sirvan::PackTag("t")), 1);
    EXPECT_EQ(model.tags.PairCount(sirvan::PackTag("w"), kEndTag), 1);
    EXPECT_EQ(model.tags.TagCount(sirvan::PackTag("r")), 2);
    EXPECT_EQ(model.tags.TagCount(kBeginTag), 1);
}

TEST(CoreModel, NamePolicies) {
    const std::string line = "19980101-01-001-001/m  主席/n  江/nr  泽民/nr  说/v  克林顿/nr";
    CoreModel keep, surnames, drop;
    keep.AddClause(OneClause(line), NamePolicy::kKeepNames, {});
    surnames.AddClause(OneClause(line), NamePolicy::kKeepSurnames, {});
    drop.AddClause(OneClause(line), NamePolicy::kDropNames, {});

    EXPECT_EQ(keep.words.Count(Gbk("江"), kNr), 1);
    EXPECT_EQ(keep.words.Count(Gbk("泽民"), kNr), 1);
    EXPECT_EQ(keep.bigrams.Count(Key(Gbk("江"), Gbk("泽民")), sirvan::kBigramTag), 1);
    // The three are 江, 泽民 and 克林顿. With the other two policies 江泽民 counts as one nr, which leaves
    // two.
    EXPECT_EQ(keep.tags.TagCount(kNr), 3);

    EXPECT_EQ(surnames.words.Count(Gbk("江"), kNr), 1);
    EXPECT_EQ(surnames.words.Count(Gbk("泽民"), kNr), 0);

    // A dropped name is one word of its whole text in the pairs and the tag
    // sequence, as recognition writes it into the word graph.
    for (const CoreModel* model : {&surnames, &drop}) {
        // The joined name is not filed as a word, although the pairs on both sides of it are
        // counted.
        EXPECT_EQ(model->words.Total(Gbk("江泽民")), 0);
        EXPECT_EQ(model->bigrams.Count(Key(Gbk("主席"), Gbk("江泽民")), sirvan::kBigramTag), 1);
        EXPECT_EQ(model->bigrams.Count(Key(Gbk("江泽民"), Gbk("说")), sirvan::kBigramTag), 1);
        EXPECT_EQ(model->tags.TagCount(kNr), 2);
        EXPECT_EQ(model->words.Count(Gbk("克林顿"), kNr), 1);  // foreign names stay words
    }
    // Here the policies part: kKeepSurnames still files 江 from the same clause, kDropNames does
    // not.
    EXPECT_EQ(drop.words.Total(Gbk("江")), 0);
}

// No pattern recognises a surname standing alone, so it stays a dictionary word.
TEST(CoreModel, LoneSurnamesAreFiled) {
    CoreModel drop;
    drop.AddClause(OneClause("19980101-01-001-001/m  江/nr  主席/n  说/v"), NamePolicy::kDropNames, {});
    EXPECT_EQ(drop.words.Count(Gbk("江"), kNr), 1);
    EXPECT_EQ(drop.bigrams.Count(Key(Gbk("江"), Gbk("主席")), sirvan::kBigramTag), 1);
}

TEST(CoreModel, EveryDelimiterCharacterIsInTheCoreDictionary) {
    CoreModel model;
    model.AddClause(OneClause("19980101-01-001-001/m  好/a  ……/w  。/w"), NamePolicy::kKeepNames, {});
    // The delimiters go into the returned dictionary and not into the model, as the last check
    // shows. One that the clause already counted gets nothing extra: 。 was seen once and stays at
    // 1.
    DictionaryCounts core = CoreDictionary(model);
    const std::int32_t w = sirvan::PackTag("w");
    EXPECT_EQ(core.Count(Gbk("……"), w), 1);
    EXPECT_EQ(core.Count(Gbk("。"), w), 1);
    EXPECT_EQ(core.Count(Gbk("…"), w), 1);   // unseen alone, added once
    EXPECT_EQ(core.Count(Gbk("※"), w), 1);
    EXPECT_EQ(core.Count("(", w), 1);
    EXPECT_EQ(core.Total(Gbk("１")), 0);     // full-width digits and letters are no delimiters
    EXPECT_EQ(core.Total(Gbk("Ａ")), 0);
    EXPECT_EQ(core.Total("a"), 0);
    EXPECT_EQ(model.words.Total(Gbk("…")), 0);
}
