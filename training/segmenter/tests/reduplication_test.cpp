/*
 * Checks which doubled forms are derived from word counts, and under which tag.
 */
#include "reduplication.h"

#include <gtest/gtest.h>

#include <map>

#include "gbk.h"
#include "sirvan/model_layout.h"

using namespace segtrain;

TEST(ReduplicatedForms, MeasureWordsVerbsAndAdjectivesOftenEnough) {
    DictionaryCounts words;
    // Counts exactly at kReduplicatedBase must qualify, which fixes the threshold as inclusive.
    words.Add(Gbk("个"), sirvan::PackTag("q"), kReduplicatedBase);
    words.Add(Gbk("看"), sirvan::PackTag("v"), kReduplicatedBase);
    words.Add(Gbk("快乐"), sirvan::PackTag("a"), kReduplicatedBase);
    words.Add(Gbk("盏"), sirvan::PackTag("q"), kReduplicatedBase - 1);  // too rare
    words.Add(Gbk("平平"), sirvan::PackTag("a"), 10);                   // AB with A = B
    words.Add(Gbk("快乐"), sirvan::PackTag("n"), 10);                   // only its a count counts
    words.Add(Gbk("人"), sirvan::PackTag("n"), 10);

    std::map<std::string, std::string> forms;
    for (const LexiconWord& word : ReduplicatedForms(words)) forms[word.form] = sirvan::TagName(word.tag);
    // 个 yields two forms, 快乐 doubles each character, and 盏, 平平 and 人 yield none; comparing whole
    // maps makes an extra form fail too.
    const std::map<std::string, std::string> expected{
        {Gbk("个个"), "q"}, {Gbk("一个个"), "m"}, {Gbk("看看"), "v"}, {Gbk("快快乐乐"), "z"}};
    EXPECT_EQ(forms, expected);
}
