// One candidate sentence of an example search, as the page and the quiz see it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

struct ExampleSentence {
    std::string chinese;                    // GBK, the text before "|||"
    std::vector<std::string> chineseWords;  // chinese split at spaces and tabs
    std::int32_t checksum = 0;              // equal for texts that differ only in punctuation or spacing
    std::string english;                    // the text after "|||"
    std::int32_t wordCount = 0;             // words that are not punctuation
    std::int32_t englishLength = 0;
    std::int32_t hits = 0;
    bool duplicate = false;
};

// Separates the two halves of a corpus sentence, "Chinese tokens ||| English tokens".
inline constexpr std::string_view kLanguageSeparator = "|||";

// Nothing when the text has no separator: such a sentence is damaged.
std::optional<ExampleSentence> makeExampleSentence(std::string_view text);

// The exact punctuation tokens the corpus uses, GBK and ASCII.
bool isPunctuationToken(std::string_view token);

// English that is a list item ("3."), a note ("(...") or not English at all.
bool hasUnsuitableEnglish(const ExampleSentence& sentence);

}  // namespace lexicon
