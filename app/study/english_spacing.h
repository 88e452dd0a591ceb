// A clause's English phrases as one line of English: the engine and the
// punctuation rules give every mark as a word of its own ("week , the").
#pragma once

#include <string>
#include <vector>

namespace study {

// The phrases joined by spaces, with none before "," "." ";" ":" "!" "?"
// ")" "]" "%" "..." and a closing quote, and none after "(" "[" and an
// opening quote; straight double quotes open and close in turn.
std::string JoinedEnglish(const std::vector<std::string>& phrases);

}  // namespace study
