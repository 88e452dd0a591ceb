// The English sentences of the language model as word ids, with the words
// that are too rare to be modelled mapped to the unknown-word token.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace translation {

// Ids 0 to 2 of every model vocabulary.
inline constexpr std::uint32_t kSentenceStart = 0;
inline constexpr std::uint32_t kSentenceEnd = 1;
inline constexpr std::uint32_t kUnknownWord = 2;

struct LmTrainingText {
    std::vector<std::string> vocabulary;                 // by id: "<s>", "</s>", "<unk>", then the words
    std::vector<std::vector<std::uint32_t>> sentences;   // without the boundary words
};

// The sentences of a tokenised paragraph: each ends after a ".", "?" or "!"
// token; the last one also where the paragraph ends.
std::vector<std::vector<std::string>> sentencesOf(const std::vector<std::string>& paragraph);

class LmCorpus {
public:
    // A kept sentence's words all stay in the vocabulary, however rare: the
    // English side of the phrase pairs, whose words the decoder must be able to score.
    void addSentence(const std::vector<std::string>& words, bool keepWords);
    // A word the model must score even when no sentence holds it often enough.
    void keepWord(const std::string& word) { kept_[idOf(word)] = true; }

    // Words seen fewer than minCount times in no kept sentence become "<unk>".
    LmTrainingText finish(std::uint32_t minCount) const;

    std::size_t tokenCount() const { return tokens_; }

private:
    std::uint32_t idOf(const std::string& word);

    std::vector<std::string> words_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<std::uint32_t> counts_;
    std::vector<bool> kept_;
    std::vector<std::vector<std::uint32_t>> sentences_;
    std::size_t tokens_ = 0;
};

}  // namespace translation
