// The candidate lists of the target file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "phrase_dictionary_tree.h"
#include "phrase_vocabulary.h"
#include "store_file.h"

namespace lexicon {

// Collects the candidates of one source phrase until the list is written.
class CandidateListWriter {
public:
    void add(std::span<const std::uint32_t> targetIds, std::span<const float> scores);
    bool empty() const { return count_ == 0; }
    // Count and candidates as they go into the target file; empties the list.
    std::string take();

private:
    std::string body_;
    std::uint32_t count_ = 0;
};

// A candidate list as the target file holds it, its ids not yet checked
// against the vocabulary; reading it is all a lookup does under its lock.
struct StoredCandidateList {
    std::vector<std::uint32_t> wordCounts, scoreCounts;  // per candidate
    std::vector<std::uint32_t> targetIds;                // of all candidates in turn
    std::vector<float> scores;                           // likewise
};

// Reads the list at offset, checking every count against the bytes left in
// the file. False (reported) when the list cannot be read or is damaged.
bool readCandidateList(StoreReader& target, std::int64_t offset, StoredCandidateList& list);

// The list's candidates, every target id checked against the vocabulary (read
// from vocabularyPath, named when it lacks an id) and the target file's
// targetPath. False (reported) when an id has no word.
bool decodeCandidateList(const StoredCandidateList& list, const PhraseVocabulary& targetVocabulary,
                         const std::string& targetPath, const std::string& vocabularyPath,
                         std::vector<TargetCandidate>& candidates);

}  // namespace lexicon
