// Words that the corpus writes as several words far more often than as one
// (新世纪 once for every eleven 新 世纪): filed, a rare whole form beats the
// frequent cut, since the search scores fewer words higher.
#pragma once

#include <cstdint>
#include <vector>

#include "clauses.h"
#include "model_counts.h"

namespace segtrain {

// Removes from `words` every word of several characters that `clauses` write
// as a run of two or more words at least `ratio` times as often as whole.
void DropOutvotedWords(DictionaryCounts& words, const std::vector<Clause>& clauses, std::int64_t ratio);

}  // namespace segtrain
