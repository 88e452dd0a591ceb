/*
 * Turns two line-aligned token streams into sentence pairs of word ids, with one vocabulary per
 * side, and records where each source clause ends. clauseOfPositions() later expands those ends
 * into a clause number per position.
 */
#include "parallel_corpus.h"

#include "lexicon/text_utils.h"

namespace translation {

std::uint32_t Vocabulary::add(const std::string& word) {
    auto [it, added] = ids_.try_emplace(word, static_cast<std::uint32_t>(words_.size()));
    if (added) words_.push_back(word);
    return it->second;
}

ParallelCorpus readParallelCorpus(std::istream& source, std::istream& target) {
    ParallelCorpus corpus;
    std::string sourceLine, targetLine;
    while (std::getline(source, sourceLine) && std::getline(target, targetLine)) {
        SentencePair pair;
        for (const std::string& clause : lexicon::splitAt(sourceLine, "\t")) {
            for (const std::string& word : lexicon::splitWords(clause)) pair.source.push_back(corpus.source.add(word));
            // A clause without tokens adds no end, so the ends strictly increase: clauses of two,
            // zero and one tokens give 2 and 3.
            if (!pair.source.empty() && (pair.clauseEnds.empty() || pair.clauseEnds.back() < pair.source.size()))
                pair.clauseEnds.push_back(pair.source.size());
        }
        // Words get their ids before the pair is tested, so a dropped pair can still leave words
        // in the vocabularies.
        for (const std::string& word : lexicon::splitWords(targetLine)) pair.target.push_back(corpus.target.add(word));
        if (!pair.source.empty() && !pair.target.empty()) corpus.pairs.push_back(std::move(pair));
    }
    return corpus;
}

std::vector<std::size_t> clauseOfPositions(const SentencePair& pair) {
    std::vector<std::size_t> clauses(pair.source.size());
    // The last end equals the source length, which keeps the inner loop in bounds. Ends 2 and 3
    // give clauses 0, 0, 1.
    std::size_t clause = 0;
    for (std::size_t i = 0; i < pair.source.size(); ++i) {
        while (i >= pair.clauseEnds[clause]) ++clause;
        clauses[i] = clause;
    }
    return clauses;
}

}  // namespace translation
