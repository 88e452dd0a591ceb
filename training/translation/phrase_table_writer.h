// The text phrase table the engine's store is built from: one pair a line,
// "source ||| target ||| five scores", grouped by source phrase and by first
// source token, in byte order of the tokens, best candidates first.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "phrase_counts.h"

namespace translation {

// A score with seven digits, never printed as 0, which the store would replace.
std::string scoreText(double score);

// The words of a phrase joined by single spaces.
std::string phraseText(const WordIds& phrase, const Vocabulary& vocabulary);

// Sorts the sources token by token (bytes compared as unsigned) and writes
// every candidate; false when the stream failed.
bool writePhraseTable(std::ostream& out, std::vector<ScoredSource> table, const PhraseCounts& counts,
                      const Vocabulary& sourceWords, const Vocabulary& targetWords);

}  // namespace translation
