// Word-pair log probabilities of one sentence. They depend only on the two
// graph words, so both searches share them; an entry is reused only while
// the two slots still hold the words it was computed for (recognised names
// replace slot words between the searches).
#pragma once

#include <vector>

#include "dictionary.h"
#include "word_graph.h"

namespace sirvan {

class BigramCache {
public:
    BigramCache(int atomCount, const CDictionary& core, const CDictionary& bigram);

    double LogProbability(const GraphWord& prev, const GraphWord& next);

private:
    struct Entry {
        const char* prevText = nullptr;
        std::size_t prevLength = 0;
        std::int32_t prevTag = 0;
        double prevValue = 0;
        const char* nextText = nullptr;
        std::size_t nextLength = 0;
        double logProbability = 0;
    };
    const CDictionary& core_;
    const CDictionary& bigram_;
    int atomCount_;
    std::vector<Entry> entries_;  // per (prev start, prev atoms - 1, next atoms - 1)
};

}  // namespace sirvan
