// The training pairs as word ids: the Chinese side is the clauses' gloss
// tokens (GBK), the English side lower-cased tokens.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

namespace translation {

class Vocabulary {
public:
    std::uint32_t add(const std::string& word);
    const std::string& word(std::uint32_t id) const { return words_[id]; }

private:
    std::vector<std::string> words_;
    std::unordered_map<std::string, std::uint32_t> ids_;
};

using WordIds = std::vector<std::uint32_t>;

struct SentencePair {
    WordIds source;
    WordIds target;
    // Source positions one past the last token of each clause; the last is source.size().
    std::vector<std::size_t> clauseEnds;
};

struct ParallelCorpus {
    Vocabulary source, target;
    std::vector<SentencePair> pairs;
};

// Line k of each stream is pair k. A source line holds its clauses separated
// by tabs, tokens by spaces; a target line holds tokens separated by spaces.
// Pairs with an empty side are left out.
ParallelCorpus readParallelCorpus(std::istream& source, std::istream& target);

// The clause number of every source position.
std::vector<std::size_t> clauseOfPositions(const SentencePair& pair);

}  // namespace translation
