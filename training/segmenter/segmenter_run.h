// Runs the segmenter's command-line driver over lines of GBK text and reads
// back its word/tag items.
#pragma once

#include <string>
#include <vector>

#include "gold_words.h"

namespace segtrain {

// One output line per input line. command[0] is looked up on PATH when it
// holds no slash; no shell is involved. Throws std::runtime_error when the
// program cannot be run, fails, or answers with another number of lines.
std::vector<std::string> RunSegmenter(const std::vector<std::string>& command, const std::vector<std::string>& lines);

// The words of an output line as spans of the analysed text; nothing when the
// items do not spell that text. Items are separated by single spaces and
// each ends in "/" and a tag.
bool ParseAnalysis(const std::string& analysis, const std::string& text, std::size_t offset,
                   std::vector<GoldWord>& words);

// Pieces of at most 130 characters, as the program sends a long clause.
std::vector<Span> Chunks(const std::string& text);

}  // namespace segtrain
