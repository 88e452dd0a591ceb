// Lookups of one open store from several threads at once.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace lexicon::testing {
namespace {

struct Expected {
    std::string phrase, answer;
};

// Phrases of one and two words, each with a candidate list of its own, so
// that every lookup reads nodes and a list from the files.
std::vector<Expected> manyPhrases(int count) {
    std::vector<Expected> phrases;
    for (int i = 0; i < count; ++i) {
        const std::string word = "w" + std::to_string(i);
        phrases.push_back({word, "t" + std::to_string(i) + " u:" + std::to_string(i + 1)});
        phrases.push_back({word + " x", "v" + std::to_string(i) + ":0.5"});
    }
    return phrases;
}

std::string buildInput(const std::vector<Expected>& phrases) {
    std::string input;
    for (const Expected& p : phrases) {
        const std::size_t colon = p.answer.rfind(':');
        input += p.phrase + " ||| " + p.answer.substr(0, colon) + " ||| " + p.answer.substr(colon + 1) + "\n";
    }
    return input;
}

TEST(ConcurrentLookup, ThreadsSharingAFreshlyOpenedStoreEachGetTheirOwnAnswers) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    const std::vector<Expected> phrases = manyPhrases(300);
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, buildInput(phrases))) << diagnostics.text();
    ASSERT_TRUE(store.read()) << diagnostics.text();

    constexpr std::size_t kThreads = 4, kRounds = 5;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread starts elsewhere, so that the node cache fills from several sides.
            for (std::size_t k = 0; k < kRounds * phrases.size(); ++k) {
                const Expected& p = phrases[(k + t * phrases.size() / kThreads) % phrases.size()];
                if (lookup(store, p.phrase) != p.answer) ++wrong;
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(store.isOpen());
}

}  // namespace
}  // namespace lexicon::testing
