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

// Stands for a character that has no GBK code (GB2312 "〓"): a word of its own without entry.
inline constexpr std::string_view kNoGbkCharacter = "\xA1\xFE";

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
// every run of other characters is an item without tag.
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
