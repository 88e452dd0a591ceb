// Clauses as the program sends them to the segmenter: a paragraph is cut after
// every "。", "，", "？", "！", "：" and "；", the delimiter staying with its clause.
#pragma once

#include <string>
#include <string_view>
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

// The corpus file under the corpus folder, and the first day kept out of training.
inline constexpr const char* kCorpusFile = "pfr1998-01/199801.txt";
inline constexpr int kFirstHeldOutDay = 19980127;

struct ClauseSplit {
    std::vector<Clause> training;
    std::vector<Clause> heldOut;  // paragraphs of heldOutFrom and later days
};

ClauseSplit SplitCorpus(const std::vector<Paragraph>& paragraphs, int heldOutFrom);

// Calls `run` with the text of every run of two or more consecutive words of
// the clause that spans at most `maxBytes`.
template <typename Run>
void ForEachRun(const Clause& clause, std::size_t maxBytes, Run run) {
    for (std::size_t first = 0; first < clause.tokens.size(); ++first) {
        const std::size_t begin = clause.tokens[first].span.begin;
        for (std::size_t last = first + 1; last < clause.tokens.size(); ++last) {
            const std::size_t end = clause.tokens[last].span.end;
            if (end - begin > maxBytes) break;
            run(std::string_view(clause.text).substr(begin, end - begin));
        }
    }
}

}  // namespace segtrain
