// Sentence pairs kept as two line-aligned files, line N of one translating
// line N of the other (TICO-19).
#pragma once

#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace translation {

// (Chinese, English) for every line number at which both files hold text;
// lines beyond the shorter file are ignored, a carriage return at a line end dropped.
std::vector<std::pair<std::string, std::string>> readLineAlignedPairs(std::istream& chinese, std::istream& english);

}  // namespace translation
