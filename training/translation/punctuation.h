// Punctuation tokens of either side. The alignments link a sentence's final
// "." to its last Chinese word as readily as to "。", which gave 上 the English
// "." and put full stops in the middle of news sentences.
#pragma once

#include <string_view>

#include "parallel_corpus.h"
#include "symmetrise.h"

namespace translation {

// Every byte one of . , ! ? ; : " ' ( ) [ ] -.
bool isEnglishPunctuation(std::string_view token);
// English punctuation, or GBK characters of the symbol row (、。“”《》…) and
// the full-width forms of the English marks (，！？).
bool isChinesePunctuation(std::string_view token);

// The pair's links between a punctuation token and a word left out.
Alignment punctuationKeptApart(const SentencePair& pair, const Alignment& alignment, const ParallelCorpus& corpus);

}  // namespace translation
