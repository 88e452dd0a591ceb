// The example search: the sentences that hold one word, as an HTML fragment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/corpus/example_corpus.h"
#include "lexicon/corpus/example_sentence.h"

namespace lexicon {

inline constexpr std::size_t kMaxPostingsRead = 700;
inline constexpr std::uint32_t kLargestSentenceId = 10'000'000;
inline constexpr std::string_view kNoExampleSentences = "No example sentences found";

// One candidate per distinct sentence among the word's first postings, in posting order.
std::vector<ExampleSentence> collectCandidates(ExampleCorpus& corpus, std::string_view word);

// The shortest and clearest of the sentences the search would show for the word.
std::optional<ExampleSentence> bestExampleSentence(ExampleCorpus& corpus, std::string_view word);

// GBK query, GBK fragment. A query that is not exactly one word gives the empty
// text. shownExamples is emptied for every one-word query and, in the Examples
// layout, receives the rendered sentences in order.
std::string findExampleSentences(ExampleCorpus& corpus, std::vector<ExampleSentence>& shownExamples,
                                 std::string_view query, bool quizLayout, bool englishFirst = false);

}  // namespace lexicon
