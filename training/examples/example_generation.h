// Builds the example corpus from the Tatoeba pairs. Every pair goes in: the
// corpus is shown to the learner, not measured, so nothing is held out.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "lexicon/corpus/corpus_builder.h"

namespace examples {

struct GenerationCounts {
    std::size_t lines = 0;
    std::size_t kept = 0;
    std::size_t malformed = 0;            // a sentence missing, or the separator inside one
    std::size_t chineseWithoutGbk = 0;    // a Chinese character without a GBK code
    std::size_t englishWithoutGbk = 0;    // an English character without a GBK code
    std::size_t withoutWords = 0;         // nothing left after segmenting or tokenising
};

// Simplified GBK Chinese (spaces removed) to its words.
using ChineseSegmenter = std::function<std::vector<std::string>(const std::string& gbk)>;

// Reads the pairs line by line into the builder.
GenerationCounts addPairs(std::istream& pairs, const ChineseSegmenter& segment, lexicon::ExampleCorpusBuilder& builder);

}  // namespace examples
