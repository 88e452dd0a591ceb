// The two HTML layouts of an example sentence. The colour and font placeholders
// are filled by the page that shows the fragment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lexicon/corpus/example_sentence.h"

namespace lexicon {

// Corpus text is data: "<", ">", "&" and quotes become character references.
std::string escapeHtml(std::string_view text);

// Examples page: every word clickable for its dictionary pop-up ("k" + i-j, "popup" + i-j).
std::string renderExamplesSentence(const ExampleSentence& sentence, std::size_t number, std::string_view query);

// Review quiz: one side shown, the other behind a reveal button (hidden block "qe" + i).
std::string renderQuizSentence(const ExampleSentence& sentence, std::size_t number, std::string_view query,
                               bool englishFirst);

}  // namespace lexicon
