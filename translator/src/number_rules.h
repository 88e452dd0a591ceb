// Numbers, dates, times, percentages, fractions, ordinals, amounts of money
// and magnitudes, rendered into English by rule: the phrase table holds only
// the numbers it happened to see, and its word-by-word guesses mangle the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelto {

// The English of a piece of GBK text (the tokens of a span joined without
// spaces) when the whole of it is one such expression; nothing otherwise.
std::optional<std::string> renderNumberExpression(std::string_view gbk);

}  // namespace qelto
