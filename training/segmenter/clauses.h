// Clauses as the program sends them to the segmenter: a paragraph is cut after
// every "。", "，", "？", "！", "：" and "；", the delimiter staying with its clause.
#pragma once

#include <string>
#include <vector>

#include "corpus_reader.h"
#include "name_roles.h"

namespace segtrain {

struct Clause {
    int day = 0;                    // of the paragraph, such as 19980127
    std::string text;               // the words joined without spaces, GBK
    std::vector<GoldToken> tokens;  // the gold words with their spans in text
};

std::vector<Clause> SplitClauses(const Paragraph& paragraph);

}  // namespace segtrain
