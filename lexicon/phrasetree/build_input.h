// Splitting one line of the build input into fields, words and scores.
#pragma once

#include <string_view>
#include <vector>

namespace lexicon {

inline constexpr float kSmallestScore = 1.0e-38f;  // stands in for scores not above 0

// Fields between the "|||" separators.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// Words separated by runs of spaces and tabs.
void splitWords(std::string_view text, std::vector<std::string_view>& words);

// A score token read as a float; a value not above 0, or one that does not
// read as a number, becomes kSmallestScore.
float readScore(std::string_view token);

}  // namespace lexicon
