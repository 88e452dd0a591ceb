// The study text's words counted in all and by HSK level, as the Advanced
// page shows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/study/clause.h"
#include "lexicon/hsk_list.h"

namespace study {

inline constexpr std::size_t kWordCounters = 7;  // total words, then HSK levels 1 to 6
using WordCounters = std::array<std::int32_t, kWordCounters>;

// Adds the word to the total and to its HSK level's counter.
void CountWord(const lexicon::HskList& hsk, WordCounters& counters, const std::string& word);

// Every word of the clauses.
WordCounters CountWords(const lexicon::HskList& hsk, const std::vector<CClause>& clauses);

}  // namespace study
