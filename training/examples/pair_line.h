// One line of the Tatoeba export: English TAB Chinese TAB attribution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace examples {

struct SentencePair {
    std::string english;  // UTF-8
    std::string chinese;  // UTF-8, simplified or traditional
};

// Nothing when the line lacks one of the two sentences.
std::optional<SentencePair> parsePairLine(std::string_view line);

}  // namespace examples
