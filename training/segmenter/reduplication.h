// Reduplicated forms of the corpus's words, which the corpus writes as one
// word and which are rarely all seen in a month: a measure word doubled
// (年年/q, 一个个/m), a one-character verb doubled (看看/v) and a
// two-character adjective doubled character by character (快快乐乐/z).
#pragma once

#include <vector>

#include "lexicon_words.h"
#include "model_counts.h"

namespace segtrain {

// Words seen at least this often under their tag give their forms.
inline constexpr int kReduplicatedBase = 3;

// XX/q and 一XX/m of every one-character measure word X, XX/v of every
// one-character verb, AABB/z of every two-character adjective AB; offered to
// the core dictionary like lexicon words.
std::vector<LexiconWord> ReduplicatedForms(const DictionaryCounts& words);

}  // namespace segtrain
