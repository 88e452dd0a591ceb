// Bigram probabilities and the order of the N-best segmentations.
#include <gtest/gtest.h>

#include <cmath>

#include "gbk_literals.h"
#include "model_fixture.h"
#include "search.h"

namespace sirvan::test {
namespace {

std::vector<std::string> Texts(const Segmentation& segmentation) {
    std::vector<std::string> texts;
    for (const SegWord& word : segmentation.words) texts.push_back(Utf8(word.text));
    return texts;
}

// A test calls Load before Search. The atoms and the graph are members so that they outlive the
// returned list, and a test can look up the slots behind its words.
class SearchTest : public ::testing::Test {
protected:
    void Load(const std::vector<WordRow>& coreRows, const std::vector<WordRow>& bigramRows) {
        // Empty rows write no file, so the dictionary is asked to load a path that does not exist
        // and the search runs without entries.
        if (!coreRows.empty()) ASSERT_TRUE(WriteDictionary(folder.File("core.dct"), Words(coreRows)));
        if (!bigramRows.empty()) ASSERT_TRUE(WriteDictionary(folder.File("bigram.dct"), Words(bigramRows)));
        core.Load(folder.File("core.dct"));
        bigram.Load(folder.File("bigram.dct"));
    }
    SegmentationList Search(const std::string& utf8) {
        atoms.SplitAtoms(std::string(kBeginMarker) + Gbk(utf8) + std::string(kEndMarker));
        // SplitAtoms has to run first, since it sets the atom count that sizes the graph. Each
        // call replaces the graph, which ends the life of slots referenced from an earlier search.
        graph = std::make_unique<WordGraph>(atoms.atomCount);
        BuildWordGraph(atoms, core, *graph);
        return SearchSegmentations(*graph, core, bigram);
    }

    TempFolder folder;
    CDictionary core;
    CDictionary bigram;
    CSegGraph atoms;
    std::unique_ptr<WordGraph> graph;
};

TEST_F(SearchTest, BigramProbabilityFollowsTheSmoothingFormula) {
    Load({{"未##数", "2", 9}}, {{"中国@人民", "3", 50}, {"未##数@年", "3", 4}});
    const double t = 1.0 / 2079997;
    const auto expected = [&](double d, double e) {
        return std::log(0.1 * (d + 1) / 2159997 + 0.9 * ((1 - t) * e / (d + 1) + t));
    };
    struct Case {
        std::string prev;
        std::int32_t prevTag;
        double prevValue;
        std::string next;
        double d, e;
    };
    // d and e are the counts the formula should end up using. In the first case the probability is
    // close to 0.9 * 50 / 100 = 0.45. In the third, d = 0 and e = 50 give about 45, whose log is
    // 3.81: the result is not capped at probability 1. The last case shows that a placeholder's
    // own value, here 7, is ignored.
    const std::vector<Case> cases = {
        {"中国", 0, 99, "人民", 99, 50},
        {"中国", 0, 99, "人", 99, 0},
        {"中国", PackTag("ns"), 0, "人民", 0, 50},
        {"未##数", -27904, 0, "年", 9, 4},   // placeholders use their core entry with tag 2
        {"未##串", -28280, 7, "年", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prev + " " + c.next);
        const std::string prevText = Gbk(c.prev);
        const std::string nextText = Gbk(c.next);
        const GraphWord prev{prevText, c.prevTag, c.prevValue, 0, 0};
        const GraphWord next{nextText, 0, 0, 1, 1};
        EXPECT_DOUBLE_EQ(BigramLogProbability(prev, next, core, bigram), expected(c.d, c.e));
    }
}

TEST_F(SearchTest, MarkersOnlyGiveOneSegmentationOfTwoWords) {
    Load({}, {});
    const SegmentationList list = Search("");
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(Texts(list.items[0]), (std::vector<std::string>{"始##始", "末##末"}));
}

// 中国 then 人 wins because both of its first steps are known pairs: 1 / (0 + 1) from the start
// marker and 40 / (50 + 1) from 中国 to 人. The other three segmentations have at most one known
// pair.
TEST_F(SearchTest, SegmentationsComeBestFirst) {
    Load({{"中", "n", 5}, {"国", "n", 5}, {"人", "n", 5}, {"中国", "ns", 50}, {"国人", "n", 5}, {"中国人", "n", 2}},
         {{"中国@人", "3", 40}, {"始##始@中国", "3", 1}});
    const SegmentationList list = Search("中国人");
    ASSERT_EQ(list.items.size(), 4u);
    // Scores recomputed word pair by word pair must come out descending.
    std::vector<double> scores;
    for (const Segmentation& segmentation : list.items) {
        double score = 0;
        // The core rows have no entry for the start marker, so its history count is 0.
        const GraphWord start{kBeginMarker, 0, 0, 0, 0};
        const GraphWord* prev = &start;
        for (std::size_t k = 1; k < segmentation.words.size(); ++k) {
            const SegWord& word = segmentation.words[k];
            const GraphWord& slot = graph->Slot(word.startAtom, word.endAtom - word.startAtom);
            score += BigramLogProbability(*prev, slot, core, bigram);
            prev = &slot;
        }
        scores.push_back(score);
    }
    // Read from the back the scores must not fall, which means they do not rise from the front;
    // equal neighbours pass.
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
    EXPECT_EQ(Texts(list.items[0]), (std::vector<std::string>{"始##始", "中国", "人", "末##末"}));
}

// Each step has d = 0 and e = 0 and adds about -14.55. Two words between the markers take three
// steps, about -43.7, and three words take four, about -58.2, so the two shorter paths tie.
TEST_F(SearchTest, EqualScoresKeepTheOrderInWhichPathsArrive) {
    // Every word has frequency 0 and no pair is known, so a path's score
    // depends only on its number of words.
    Load({{"甲", "n", 0}, {"乙", "n", 0}, {"丙", "n", 0}, {"甲乙", "n", 0}, {"乙丙", "n", 0}}, {});
    const SegmentationList list = Search("甲乙丙");
    ASSERT_EQ(list.items.size(), 3u);
    // 甲|乙丙 reaches 丙 from the earlier position, so it comes before 甲乙|丙.
    EXPECT_EQ(Texts(list.items[0]), (std::vector<std::string>{"始##始", "甲", "乙丙", "末##末"}));
    EXPECT_EQ(Texts(list.items[1]), (std::vector<std::string>{"始##始", "甲乙", "丙", "末##末"}));
    EXPECT_EQ(Texts(list.items[2]), (std::vector<std::string>{"始##始", "甲", "乙", "丙", "末##末"}));
}

// The number of paths to a character is the sum of the two counts before it: 144 at the eleventh
// and 233 at the twelfth, where the limit first applies. The thirteenth then receives 200 + 144
// and the fourteenth 200 + 200, and each is cut to 200 again.
TEST_F(SearchTest, TheBeamKeepsTwoHundredPaths) {
    // Fourteen characters with every neighbouring pair a word: 610 paths.
    const std::string chars = "甲乙丙丁戊己庚辛壬癸子丑寅卯";
    std::vector<WordRow> rows;
    // Each of these characters takes three bytes in UTF-8, hence the steps of 3 and the pairs of
    // 6.
    for (std::size_t k = 0; k + 3 <= chars.size(); k += 3) {
        rows.push_back({chars.substr(k, 3), "n", 0});
        if (k + 6 <= chars.size()) rows.push_back({chars.substr(k, 6), "n", 0});
    }
    Load(rows, {});
    const SegmentationList list = Search(chars);
    ASSERT_EQ(list.items.size(), 200u);
    // Fewer words score higher: the best has seven words, and the word counts never decrease.
    EXPECT_EQ(list.items.front().words.size(), 7u + 2);
    for (std::size_t k = 1; k < list.items.size(); ++k) {
        EXPECT_LE(list.items[k - 1].words.size(), list.items[k].words.size());
    }
    // Each segmentation covers every atom once, in order.
    for (const Segmentation& segmentation : list.items) {
        for (std::size_t k = 1; k < segmentation.words.size(); ++k) {
            ASSERT_EQ(segmentation.words[k].startAtom, segmentation.words[k - 1].endAtom + 1);
        }
    }
}

TEST_F(SearchTest, WordsOfUpToTwelveAtomsAreSearched) {
    const std::string seven = "中华人民共和国";
    const std::string thirteen = "甲乙丙丁戊己庚辛壬癸子丑寅";
    Load({{seven, "ns", 1000}, {thirteen, "n", 1000}}, {});
    EXPECT_EQ(Search(seven).items.front().words.size(), 1u + 2);
    // The loop binds to a member of the returned temporary, which keeps the whole list alive until
    // the loop ends. A difference below 12 means at most 12 atoms, so the 13-atom dictionary word
    // must not appear.
    for (const Segmentation& segmentation : Search(thirteen).items) {
        for (const SegWord& word : segmentation.words) EXPECT_LT(word.endAtom - word.startAtom, kMaxSearchedAtoms);
    }
    static_assert(kMaxSearchedAtoms == 12);
}

}  // namespace
}  // namespace sirvan::test
