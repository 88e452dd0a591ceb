// Collects tokenised sentence pairs and writes them as the five corpus files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "lexicon/phrasetree/phrase_vocabulary.h"

namespace lexicon {

class ExampleCorpusBuilder {
public:
    // Tokens must not hold spaces or tabs; ids are given in order of first use.
    void addSentence(const std::vector<std::string>& chineseTokens, const std::vector<std::string>& englishTokens);

    std::size_t sentenceCount() const { return sentences_.size(); }
    std::uint32_t vocabularySize() const { return vocabulary_.size(); }

    // Writes the files under temporary names and renames them into place only
    // when all five are complete, so a failed run never leaves a mixed set.
    // The folder is made when missing.
    bool write(const std::filesystem::path& dataFolder) const;

private:
    PhraseVocabulary vocabulary_;
    std::vector<std::vector<std::uint32_t>> sentences_;
};

// For every token id, the sentences that hold it, each once, in sentence order.
std::vector<std::vector<std::uint32_t>> postingLists(const std::vector<std::vector<std::uint32_t>>& sentences,
                                                     std::uint32_t vocabularySize);

}  // namespace lexicon
