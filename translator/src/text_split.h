// Byte-string helpers shared by the sentence splitting and the exports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelto {

// Maximal runs of bytes not in delimiters; never an empty token.
std::vector<std::string> splitTokens(std::string_view text, std::string_view delimiters);

// Replaces the occurrences of pattern found from left to right. After a match
// the search goes on one byte after its start, except that it never looks for
// the pattern wholly inside the replacement just inserted, so a replacement
// that contains the pattern cannot make it run forever. An empty pattern
// leaves the text unchanged.
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

}  // namespace qelto
