// Part-of-speech candidates, the Viterbi choice and the ranking of the best ten.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis_fixture.h"
#include "gbk_literals.h"
#include "pos_tagging.h"
#include "search.h"

namespace sirvan::test {
namespace {

// Transitions that make 我 followed by 打 a verb, or with `nounAfterPronoun` a noun.
ModelTables VerbOrNoun(bool nounAfterPronoun) {
    ModelTables tables;
    tables.core = {{"我", "r", 50}, {"打", "v", 10}, {"打", "n", 10}, {"中国", "ns", 5}};
    tables.pos = Table({{"r", 50}, {"v", 20}, {"n", 20}, {"ns", 5}, {"1", 100}, {"4", 100}},
                       {{"1", "r", 50}, {"r", nounAfterPronoun ? "n" : "v", 40}, {"v", "4", 20}, {"n", "4", 20}});
    return tables;
}

TEST(Tagging, TheTransitionsChooseAmongSeveralTags) {
    EXPECT_EQ(Analyser(VerbOrNoun(false)).Analyse("我打"), "我/r 打/v");
    EXPECT_EQ(Analyser(VerbOrNoun(true)).Analyse("我打"), "我/r 打/n");
}

TEST(Tagging, OneDictionaryTagAlwaysWins) {
    EXPECT_EQ(Analyser(VerbOrNoun(false)).Analyse("中国"), "中国/ns");
    EXPECT_EQ(Analyser(VerbOrNoun(true)).Analyse("打中国"), "打/n 中国/ns");
}

TEST(Tagging, PlaceholdersAndUnknownCharacters) {
    EXPECT_EQ(Analyser(VerbOrNoun(false)).Analyse("我12鑫abc"), "我/r 12/m 鑫/xx abc/nx");
}

TEST(Tagging, CandidatesFollowTheSlot) {
    TempFolder folder;
    WriteModels(folder.Path(), VerbOrNoun(false));
    SegmenterModels models;
    models.Load(folder.Path());
    CSegGraph atoms;
    atoms.SplitAtoms(std::string(kBeginMarker) + Gbk("我打鑫12") + std::string(kEndMarker));
    WordGraph graph(atoms.atomCount);
    BuildWordGraph(atoms, models.core, graph);
    const PosModel model{models.core, models.pos, models.posCosts};
    const auto candidates = [&](int atom) {
        std::vector<TagCandidate> out;
        PosCandidates(SegWord{graph.Slot(atom, 0).text, atom, atom, 0, {}, -1}, graph, model, out);
        return out;
    };
    const auto me = candidates(1);  // one tag: ln(TagFrequency + 1) - ln(value + 1)
    ASSERT_EQ(me.size(), 1u);
    EXPECT_DOUBLE_EQ(me[0].cost, std::log(51.0) - std::log(51.0));
    const auto hit = candidates(2);  // two tags, in tag order: ln(TagFrequency + 2) - ln(frequency + 1)
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit[0].tag, PackTag("n"));
    EXPECT_DOUBLE_EQ(hit[0].cost, std::log(22.0) - std::log(11.0));
    EXPECT_EQ(hit[1].tag, PackTag("v"));
    const auto unknown = candidates(3);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].tag, PackTag("xx"));
    EXPECT_EQ(unknown[0].cost, 0);
    const auto number = candidates(4);
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0].tag, PackTag("m"));
    EXPECT_EQ(number[0].cost, 0);
    const auto end = candidates(5);  // the end marker's atom type, with the fixed value
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].tag, 4);
    EXPECT_DOUBLE_EQ(end[0].cost, std::log(101.0) - std::log(2079998.0));
}

TEST(Tagging, TheLastWordTakesItsFirstCandidate) {
    // The end marker has two tags; its first ("a") is reached through 打/v,
    // though the path through 打/n to "b" would cost less.
    ModelTables tables;
    tables.core = {{"打", "v", 10}, {"打", "n", 10}, {"末##末", "a", 1}, {"末##末", "b", 1000}};
    tables.pos = Table({{"v", 20}, {"n", 20}, {"a", 5}, {"b", 5}, {"1", 100}},
                       {{"1", "v", 10}, {"1", "n", 10}, {"v", "a", 1}, {"n", "b", 20}, {"n", "a", 0}});
    EXPECT_EQ(Analyser(tables).Analyse("打"), "打/v");
}

// The segmentations of `utf8` as the library ranks them (no names, no tagger).
struct Ranking {
    Ranking(const Analyser& analyser, const std::string& utf8) {
        atoms.SplitAtoms(std::string(kBeginMarker) + Gbk(utf8) + std::string(kEndMarker));
        graph = std::make_unique<WordGraph>(atoms.atomCount);
        const SegmenterModels& models = analyser.Models();
        BuildWordGraph(atoms, models.core, *graph);
        list = SearchSegmentations(*graph, models.core, models.bigram);
        const PosModel model{models.core, models.pos, models.posCosts};
        lattice = PosLattice(list, *graph, model);
        chosen = RankSegmentations(list, *lattice, model);
    }
    // The first segmentation of `count` words after `from`, or the end.
    std::vector<Segmentation>::const_iterator WithWords(std::size_t count, std::ptrdiff_t from = 0) const {
        return std::find_if(list.items.begin() + from, list.items.end(),
                            [&](const Segmentation& s) { return s.words.size() == count; });
    }

    CSegGraph atoms;
    std::unique_ptr<WordGraph> graph;
    SegmentationList list;
    std::unique_ptr<TagLattice> lattice;
    const Segmentation* chosen = nullptr;
};

TEST(Tagging, EqualCostsKeepTheSearchOrder) {
    // 甲乙|丙 and 甲|乙丙 tag alike (one noun and one unknown character each)
    // and cost the same; the one the search found first is printed.
    ModelTables tables;
    tables.core = {{"甲乙", "n", 0}, {"乙丙", "n", 0}};
    const Analyser analyser(tables);
    const std::string result = analyser.Analyse("甲乙丙");
    const Ranking ranking(analyser, "甲乙丙");
    const auto& list = ranking.list;
    ASSERT_GE(list.items.size(), 2u);
    const auto first = ranking.WithWords(4);
    ASSERT_NE(first, list.items.end());
    const auto second = ranking.WithWords(4, first - list.items.begin() + 1);
    ASSERT_NE(second, list.items.end());
    ASSERT_EQ(first->cost, second->cost);
    EXPECT_LE(ranking.chosen->cost, first->cost);
    EXPECT_EQ(ranking.chosen, &*first);
    EXPECT_EQ(result, Utf8(first->words[1].text) == "甲乙" ? "甲乙/n 丙/xx" : "甲/xx 乙丙/n");
}

TEST(Tagging, EachWordAddsToTheRankingCost) {
    // 甲/a 乙/b tags a little cheaper than the rare word 甲乙/n, by less
    // than its extra word costs.
    ModelTables tables;
    tables.core = {{"甲乙", "n", 3}, {"甲", "a", 100}, {"乙", "b", 100}};
    tables.pos = Table({{"n", 100}, {"a", 100}, {"b", 100}, {"1", 100}, {"4", 100}},
                       {{"1", "n", 10}, {"n", "4", 10}, {"1", "a", 10}, {"a", "b", 10}, {"b", "4", 10}});
    const Analyser analyser(tables);
    const Ranking ranking(analyser, "甲乙");
    const auto whole = ranking.WithWords(3);
    const auto cut = ranking.WithWords(4);
    ASSERT_NE(whole, ranking.list.items.end());
    ASSERT_NE(cut, ranking.list.items.end());
    ASSERT_LT(cut->cost, whole->cost);
    ASSERT_LT(whole->cost, cut->cost + kWordCost);
    EXPECT_EQ(ranking.chosen, &*whole);
    EXPECT_EQ(analyser.Analyse("甲乙"), "甲乙/n");
}

TEST(Tagging, ASingleSegmentationIsTheResult) {
    EXPECT_EQ(Analyser(ModelTables{}).Analyse("鑫"), "鑫/xx");
}

}  // namespace
}  // namespace sirvan::test
