/*
 * Tallies each word in slot 0 and, when it has an HSK level from 1 to 6, in the slot of that
 * number.
 */
#include "app/study/word_counters.h"

namespace study {

void CountWord(const lexicon::HskList& hsk, WordCounters& counters, const std::string& word) {
    ++counters[0];
    std::string level = lexicon::hskLevel(hsk, word);
    // A level "3" adds to counters[3]; any other string counts only in the total.
    if (level.size() == 1 && level[0] >= '1' && level[0] <= '6') ++counters[level[0] - '0'];
}

WordCounters CountWords(const lexicon::HskList& hsk, const std::vector<CClause>& clauses) {
    WordCounters counters{};
    for (const CClause& clause : clauses)
        for (const std::string& word : clause.words) CountWord(hsk, counters, word);
    return counters;
}

}  // namespace study
