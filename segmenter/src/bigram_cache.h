// Word-pair log probabilities of one sentence. They depend only on the two
// graph words, so both searches share them; an entry is reused only while
// the two slots still hold the words it was computed for (recognised names
// replace slot words between the searches).
#pragma once

#include <memory>
#include <vector>

#include "dictionary.h"
#include "word_graph.h"

namespace sirvan {

class BigramCache {
public:
    BigramCache(int atomCount, const CDictionary& core, const CDictionary& bigram);

    double LogProbability(const GraphWord& prev, const GraphWord& next);
    // Starts fetching what LogProbability(prev, next) will read when it is not kept here.
    void Prefetch(const GraphWord& prev, const GraphWord& next) const;

private:
    // The entry of the pair, kNoEntry when the pair has none.
    std::size_t IndexOf(const GraphWord& prev, const GraphWord& next) const;
    bool Current(std::size_t index, const GraphWord& prev, const GraphWord& next) const;
    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

    // Written before it is read: `filled_` tells which entries hold a value.
    struct Entry {
        const char* prevText;
        std::size_t prevLength;
        std::int32_t prevTag;
        double prevValue;
        const char* nextText;
        std::size_t nextLength;
        double logProbability;
    };
    const CDictionary& core_;
    const CDictionary& bigram_;
    int atomCount_;
    std::unique_ptr<Entry[]> entries_;  // per (prev start, prev atoms - 1, next atoms - 1)
    std::vector<char> filled_;
};

}  // namespace sirvan
