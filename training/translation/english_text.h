// The English side as the models see it and as the evaluation scores it:
// lower-cased words with their punctuation split off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace translation {

using Tokens = std::vector<std::string>;

// Curly quotes and dashes made plain, split into words, ASCII letters lower-cased.
std::vector<std::string> englishTokens(std::string_view utf8);

// The same for text that is already tokenised the Brown way, whose quotes are `` and ''.
std::vector<std::string> brownTokens(std::string_view line);

// Every byte is printable ASCII, as the engine's English words must be.
bool isPlainAscii(const std::vector<std::string>& tokens);

std::string joinTokens(const std::vector<std::string>& tokens);

}  // namespace translation
