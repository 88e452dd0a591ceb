// Figures of one analysed text against its gold words.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "gold_words.h"

namespace segtrain {

struct Ratio {
    std::int64_t hits = 0;
    std::int64_t total = 0;
    double Value() const { return total == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(total); }
};

struct NameFigures {
    Ratio precision;  // predicted names of the tag that are gold names
    Ratio recall;     // gold names found with their span and tag
    double F() const;
};

struct Scores {
    Ratio precision;      // predicted words that are gold words
    Ratio recall;         // gold words found
    Ratio oovRecall;      // gold words outside the training vocabulary that were found
    Ratio tagging;        // correctly cut words with the gold tag
    NameFigures persons;  // tag nr
    NameFigures places;   // tag ns
    std::int64_t lines = 0;

    double F1() const;
    // vocabulary: the training words; clauseText: to name the gold words.
    void Add(const std::string& clauseText, const std::vector<GoldWord>& gold,
             const std::vector<GoldWord>& predicted, const std::unordered_set<std::string>& vocabulary);
    void Print(std::ostream& out, const std::string& title, bool withTags) const;
};

}  // namespace segtrain
