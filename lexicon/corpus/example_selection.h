// Picks a varied set of short sentences from the candidates of one search.
#pragma once

#include <cstddef>
#include <vector>

#include "lexicon/corpus/example_sentence.h"

namespace lexicon {

inline constexpr std::size_t kMaxExampleSentences = 20;
inline constexpr std::size_t kBalancedGroups = 6;

struct ExampleSelection {
    std::vector<ExampleSentence> sentences;  // shortest first
    std::size_t roundRobinCount = 0;         // how many of them the balanced phase took
};

// Shortest first, then clearest, then by checksum; candidates that tie keep their order.
void sortExampleSentences(std::vector<ExampleSentence>& sentences);

// Marks a sorted candidate whose Chinese or English reads the same as an
// earlier one's (ignoring punctuation, spacing and case).
void markDuplicates(std::vector<ExampleSentence>& sorted);

// Indexes of the showable members of each word-count group of the sorted candidates,
// shortest group first, the clearest members last (they are taken from the end);
// a group opened by an unshowable candidate may stay empty.
std::vector<std::vector<std::size_t>> groupByWordCount(const std::vector<ExampleSentence>& sorted);

// Sorts and marks the candidates, then takes up to 20: round robin over the first
// six groups, the rest from the later groups; the result is in sort order.
ExampleSelection selectExampleSentences(std::vector<ExampleSentence>& candidates);

}  // namespace lexicon
