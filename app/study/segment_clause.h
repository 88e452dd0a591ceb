// Building a clause: the segmenter's words, merged and split against the
// dictionary, each with its tag and the gloss the translation engine reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <tavelin/engine_binding.h>

#include "app/study/clause.h"
#include "app/study/clexicon.h"

namespace study {

using tavelin::kChunkCharacters;
inline constexpr std::size_t kLongestMerge = 10;  // tokens joined into one dictionary word

// The tag of a run of characters without a GBK code, a word of its own.
inline constexpr std::string_view kKeptTag = "nx";

struct Token {
    std::string word;
    std::string tag;
};

struct StudyWord {
    std::string word;
    std::string tag;
    std::string gloss;
};

// The clause run through the segmenter in chunks of at most 130 characters,
// each result after a space. Without a segmenter every Chinese character and
// every run of other characters is an item without tag. Either way each run of
// characters without a GBK code is one item of kept characters, tagged kKeptTag.
std::string SegmentText(CLexicon& lexicon, std::u16string_view text);

// Items separated by spaces and tabs; the tag follows the last "/" (an ASCII
// word may hold a "/" of its own), no tag without one.
std::vector<Token> Tokenise(std::string_view analysis);

// Joins runs of 2 to 10 tokens that form a dictionary word (at least one of
// them a single character), keeps names, numbers and known words, and splits
// unknown words into known pairs and single characters.
std::vector<StudyWord> MergeAndSplit(CLexicon& lexicon, const std::vector<Token>& tokens);

CClause SegmentClause(CLexicon& lexicon, std::int32_t index, std::int32_t sentenceNumber, bool endsSentence,
                      bool startsParagraph, std::u16string_view text);

}  // namespace study
