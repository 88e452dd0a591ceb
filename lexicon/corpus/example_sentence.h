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
    std::int32_t unclearMarks = 0;          // what makes it harder to read; 0 is the clearest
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

// One mark each: an English side much longer or shorter than the Chinese one
// (a loose translation), numbers, names (capitals inside the sentence), and
// quotes or brackets.
std::int32_t unclearMarksOf(const ExampleSentence& sentence);

// The sentence's sides as a reader compares them: the Chinese without
// punctuation and spaces; the English in lower case without punctuation.
std::string normalisedChinese(const ExampleSentence& sentence);
std::string normalisedEnglish(const ExampleSentence& sentence);

}  // namespace lexicon
