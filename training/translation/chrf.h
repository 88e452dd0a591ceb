// Corpus-level character n-gram F-score (chrF) against one reference per
// sentence: spaces ignored, n-grams of 1 to 6 characters, precision and
// recall averaged over the orders, recall weighted beta times precision.
#pragma once

#include <string>
#include <vector>

namespace translation {

struct ChrfScore {
    double score = 0;      // 0 to 100
    double precision = 0;  // averaged over the orders, 0 to 1
    double recall = 0;
};

// Sentences are UTF-8; n-grams count code points. Throws
// std::invalid_argument when the lists differ in number.
ChrfScore corpusChrf(const std::vector<std::string>& references, const std::vector<std::string>& hypotheses,
                     int maxOrder = 6, double beta = 2.0);

}  // namespace translation
