/*
 * Checks that a dictionary word is dropped when the corpus cuts its characters into several words
 * often enough. Counts are filled by hand, clauses come from corpus lines, and the drop changes
 * the counts in place, so the totals read afterwards show what survived.
 */
#include "outvoted_words.h"

#include <gtest/gtest.h>

#include "corpus_reader.h"
#include "gbk.h"
#include "sirvan/model_layout.h"

using namespace segtrain;

namespace {

std::vector<Clause> Clauses(const std::vector<std::string>& lines) {
    std::vector<Clause> clauses;
    for (const std::string& line : lines) {
        for (Clause& clause : SplitClauses(*ParseCorpusLine(Gbk("19980103-01-001-001/m  " + line)))) {
            clauses.push_back(std::move(clause));
        }
    }
    return clauses;
}

}  // namespace

TEST(OutvotedWords, WordsCutAtLeastRatioTimesAsOftenAsWholeAreDropped) {
    const std::int32_t n = sirvan::PackTag("n");
    DictionaryCounts words;
    for (const char* word : {"新世纪", "新", "世纪", "北京", "大学", "北京大学", "中华人民共和国万岁", "中华", "人民"}) {
        words.Add(Gbk(word), n);
    }
    words.Add(Gbk("北京大学"), n);  // twice whole
    const auto clauses = Clauses({
        "新/a  世纪/n  北京/ns  大学/n",
        "新/a  世纪/n  北京/ns  大学/n",
        "北京/ns  大学/n  中华/n  人民/n  共和国/n  万岁/v",
    });
    // With ratio 2, 新世纪 goes because 2 cuts reach 2 × 1, while 北京大学 stays because 3 cuts fall
    // short of 2 × 2.
    DropOutvotedWords(words, clauses, 2);
    EXPECT_EQ(words.Total(Gbk("新世纪")), 0);         // cut twice, whole once
    EXPECT_EQ(words.Total(Gbk("北京大学")), 2);       // cut three times, whole twice
    EXPECT_EQ(words.Total(Gbk("中华人民共和国万岁")), 1);  // longer than the search reaches
    EXPECT_EQ(words.Total(Gbk("新")), 1);
    EXPECT_EQ(words.Total(Gbk("世纪")), 1);
}
