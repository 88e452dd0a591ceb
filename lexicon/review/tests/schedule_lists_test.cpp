/*
 * Checks how review lists are built from the learner's lists, the HSK list and a sentence corpus.
 * Learner and HSK words go in as GBK and are expected back as UTF-8 through kMaps, so the map's
 * string holds the characters the tests use.
 */
#include <gtest/gtest.h>

#include "corpus_fixture.h"
#include "gbk_fixture.h"
#include "lexicon/review/schedule_lists.h"

namespace review {
namespace {

using testing::gbk;

const lexicon::CharacterMaps kMaps = testing::mapsFor("学习你好中文我们");

TEST(ScheduleLists, KnownWordsAreNotReviewedEvenWhenStillToLearn) {
    lexicon::LearnerLists lists;
    lists.toLearnWords = {gbk("学习"), gbk("你好"), gbk("中文")};
    lists.knownWords = {gbk("你好"), gbk("我们")};
    EXPECT_EQ(wordsToReview(lists, kMaps), (std::vector<std::string>{"学习", "中文"}));  // GBK order
}

TEST(ScheduleLists, HskRanksAreTheLevels) {
    lexicon::HskList hsk;
    hsk.hskLevelOf = {{gbk("学习"), "1"}, {gbk("中文"), "4"}};
    EXPECT_EQ(hskRanks(hsk, kMaps), (WordRanks{{"学习", 1}, {"中文", 4}}));
}

TEST(ScheduleLists, FrequencyRanksFollowTheCorpusSentences) {
    lexicon::testing::CorpusFolder folder;
    folder.writePairs({"我们 学习 ||| a", "我们 学习 中文 ||| b", "我们 ||| c", "你好 ||| d"});
    lexicon::ExampleCorpus corpus;
    ASSERT_TRUE(corpus.open(folder.path()));
    // 我们 is in three sentences, 学习 in two and 中文 in one, which gives ranks 0, 1 and 2. 你们 is in
    // none and gets no rank.
    EXPECT_EQ(frequencyRanks({"中文", "学习", "我们", "你们"}, corpus, kMaps),
              (WordRanks{{"我们", 0}, {"学习", 1}, {"中文", 2}}));
}

}  // namespace
}  // namespace review
