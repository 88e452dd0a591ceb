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

// Reads the list at offset, checking every count against the bytes left in
// the file and every target id against the vocabulary (read from
// vocabularyPath, named when it lacks an id). False (reported) when the list
// cannot be read or is damaged.
bool readCandidateList(StoreReader& target, std::int64_t offset, const PhraseVocabulary& targetVocabulary,
                       const std::string& vocabularyPath, std::vector<TargetCandidate>& candidates);

}  // namespace lexicon
