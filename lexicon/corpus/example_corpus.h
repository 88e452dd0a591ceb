// The corpus handles: vocabulary and both indexes in memory, the sentence and
// posting files open for the program's life and read by seek on every search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/corpus/corpus_file.h"
#include "lexicon/phrasetree/phrase_vocabulary.h"

namespace lexicon {

class ExampleCorpus {
public:
    // Every file that cannot be read is reported and leaves its part empty, so
    // searches find nothing; false when any part is missing. Called once.
    bool open(const std::filesystem::path& dataFolder = "data");

    std::optional<std::uint32_t> tokenId(std::string_view token) const { return vocabulary_.find(token); }
    std::size_t sentenceCount() const { return sentenceIndex_.size(); }

    // The first `limit` entries of the token's posting list; empty when the
    // token occurs nowhere or its list is damaged.
    std::vector<std::uint32_t> postings(std::uint32_t tokenId, std::size_t limit);

    // How many sentences hold the token: how common it is; 0 when it occurs nowhere.
    std::uint32_t sentencesWith(std::string_view token);

    // The sentence's tokens joined with single spaces; ids outside the
    // vocabulary are reported and left out. Nothing when the sentence cannot be read.
    std::optional<std::string> sentenceText(std::uint32_t sentenceId);

private:
    PhraseVocabulary vocabulary_;
    std::vector<std::int64_t> sentenceIndex_;
    CorpusFile sentences_;
    std::vector<std::int64_t> postingIndex_;
    CorpusFile postings_;
};

}  // namespace lexicon
