/*
 * Checks the two directions of the reordering. EnglishOrder turns a tagged clause into a list of
 * word indexes in English order, and InClauseOrder uses such a list to turn the word codes in the
 * engine's result back into positions of the original clause. The first is tested with a table of
 * short tagged clauses, the second with hand-written results.
 */
#include <gtest/gtest.h>

#include "app/study/english_order.h"
#include "lexicon/text_utils.h"

namespace study::testing {
namespace {

// "word/tag word/tag ..." in, the words in English order out.
std::string Reordered(const std::string& tagged) {
    std::vector<TaggedWord> words;
    for (const std::string& item : lexicon::splitWords(tagged)) {
        // The last slash parts word and tag, so "。/" gives a word with an empty tag, which is how
        // the untagged cases are written.
        const std::size_t slash = item.rfind('/');
        words.push_back({item.substr(0, slash), item.substr(slash + 1)});
    }
    std::string text;
    // Each entry is an index into the words as given, listed in output order; a lost or repeated
    // index would show in the text.
    for (std::size_t i : EnglishOrder(words)) text += (text.empty() ? "" : " ") + words[i].word;
    return text;
}

struct OrderCase {
    const char* name;
    const char* tagged;
    const char* expected;
};

class EnglishOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(EnglishOrderTest, MovesPhrasesWhereEnglishHasThem) {
    EXPECT_EQ(Reordered(GetParam().tagged), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishOrderTest,
    ::testing::Values(
        OrderCase{"PrepositionalPhraseAfterTheVerbPhrase", "他/r 在/p 北京/ns 工作/v", "他 工作 在 北京"},
        OrderCase{"AdverbsStayBeforeTheVerb", "我们/r 对/p 此/r 也/d 表示/v 欢迎/vn", "我们 也 表示 欢迎 对 此"},
        OrderCase{"VerbPhraseEndsAtTheNextPreposition", "他/r 从/p 上海/ns 来/v 到/v 在/p 北京/ns",
                  "他 来 到 从 上海 在 北京"},
        OrderCase{"NoVerbNoMove", "在/p 北京/ns ，/w 他/r 工作/v", "在 北京 ， 他 工作"},
        OrderCase{"NeverAcrossAMark", "他/r 在/p 北京/ns ，/w 工作/v", "他 在 北京 ， 工作"},
        OrderCase{"NeverAcrossAnUntaggedMark", "他/r 在/p 北京/ns 。/ 工作/v", "他 在 北京 。 工作"},
        OrderCase{"UntaggedWordsAreNoMarks", "他/r 在/p 本/ 周/ 工作/v", "他 工作 在 本 周"},
        OrderCase{"LocaliserAfterItsPreposition", "他/r 在/p 会议/n 上/f 发言/v", "他 发言 在 上 会议"},
        OrderCase{"TimeWordAfterItsPreposition", "在/p 会议/n 结束/v 后/f", "在 后 会议 结束"},
        OrderCase{"OneOfBeforeItsNoun", "中国/ns 是/v 最/d 大/a 的/u 国家/n 之一/r", "中国 是 之一 最 大 的 国家"},
        OrderCase{"ModifiersBeforeTheNounStay", "参加/v 会议/n 的/u 代表/n", "参加 会议 的 代表"}),
    [](const auto& info) { return info.param.name; });

TEST(InClauseOrder, CodesCountTheClausesWords) {
    // The engine saw 他 工作 在 北京 for 他 在 北京 工作.
    const std::vector<std::size_t> order = {0, 3, 1, 2};
    // A code is the first position times 100 plus the last. Position 1 was word 3, so 101 becomes
    // 303; positions 2 to 3 were words 1 and 2, so 203 becomes 102.
    EXPECT_EQ(InClauseOrder(" || 0 :: he || 101 :: works || 203 :: in beijing", order),
              " || 0 :: he || 303 :: works || 102 :: in beijing");
    // A phrase over words that are not neighbours spans from the first to the last of them.
    EXPECT_EQ(InClauseOrder("||0::he||102::works in", order), " || 0 :: he || 103 :: works in");
    // 999 would mean positions 9 to 99, beyond the four words of the order, so the item is left
    // exactly as it came.
    EXPECT_EQ(InClauseOrder("||0::he||999::stray", order), " || 0 :: he || 999::stray");
}

}  // namespace
}  // namespace study::testing
