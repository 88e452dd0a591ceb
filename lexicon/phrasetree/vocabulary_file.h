// The text form of a vocabulary: "id word\n" per word, highest id first.
#pragma once

#include <string>
#include <string_view>

#include "phrase_vocabulary.h"

namespace lexicon {

enum class VocabularyRule {
    WhitespaceWord,  // an integer, then one whitespace-delimited word
    RestOfLine,      // the number before the first space, then the rest of the line
};

std::string vocabularyText(const PhraseVocabulary& vocabulary);

// Fills an empty vocabulary from the text (under 4 GiB) of a vocabulary
// file; lines that do not parse are skipped and counted. An id not below the
// text's size cannot come from a file this store wrote and is skipped too, so
// a damaged file cannot make the id array huge.
void parseVocabulary(std::string text, VocabularyRule rule, PhraseVocabulary& vocabulary, std::size_t& skippedLines);

// False (reported) when the file cannot be read, is 4 GiB or more, or its
// last line has no line feed (cut short).
bool readVocabularyFile(const std::string& path, VocabularyRule rule, PhraseVocabulary& vocabulary);

}  // namespace lexicon
