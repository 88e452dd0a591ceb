/*
 * Splits paragraphs into sentences and collects these as ids given out in order of first sight.
 * Which words enter the model is decided only in finish(), because counts and keep marks are
 * complete only once everything has been added. finish() renumbers the surviving words and leaves
 * the corpus itself unchanged.
 */
#include "lm_corpus.h"

namespace translation {

std::vector<std::vector<std::string>> sentencesOf(const std::vector<std::string>& paragraph) {
    // One sentence is always open, so back() is valid; if it is still empty at the end it is
    // removed. "a . b" gives two sentences, an empty paragraph none.
    std::vector<std::vector<std::string>> sentences(1);
    for (const std::string& word : paragraph) {
        sentences.back().push_back(word);
        if (word == "." || word == "?" || word == "!") sentences.emplace_back();
    }
    if (sentences.back().empty()) sentences.pop_back();
    return sentences;
}

std::uint32_t LmCorpus::idOf(const std::string& word) {
    // The next id is the current size of words_; counts_ and kept_ must grow along with it, since
    // all three are indexed by id.
    auto [it, added] = ids_.try_emplace(word, static_cast<std::uint32_t>(words_.size()));
    if (added) {
        words_.push_back(word);
        counts_.push_back(0);
        kept_.push_back(false);
    }
    return it->second;
}

void LmCorpus::addSentence(const std::vector<std::string>& words, bool keepWords) {
    if (words.empty()) return;
    std::vector<std::uint32_t> sentence;
    sentence.reserve(words.size());
    for (const std::string& word : words) {
        std::uint32_t id = idOf(word);
        ++counts_[id];
        if (keepWords) kept_[id] = true;
        sentence.push_back(id);
    }
    tokens_ += words.size();
    sentences_.push_back(std::move(sentence));
}

LmTrainingText LmCorpus::finish(std::uint32_t minCount) const {
    LmTrainingText text;
    text.vocabulary = {"<s>", "</s>", "<unk>"};
    // Words skipped or found too rare below simply keep this default.
    std::vector<std::uint32_t> modelId(words_.size(), kUnknownWord);
    for (std::size_t id = 0; id < words_.size(); ++id) {
        const std::string& word = words_[id];
        // A boundary word inside a sentence is text, not a boundary.
        if (word == "<s>" || word == "</s>" || word == "<unk>") continue;
        // With minCount 2, a word seen once survives only if marked as kept. The first survivor
        // gets id 3, after the three reserved entries.
        if (kept_[id] || counts_[id] >= minCount) {
            modelId[id] = static_cast<std::uint32_t>(text.vocabulary.size());
            text.vocabulary.push_back(word);
        }
    }
    text.sentences.reserve(sentences_.size());
    for (const auto& sentence : sentences_) {
        std::vector<std::uint32_t> mapped;
        mapped.reserve(sentence.size());
        for (std::uint32_t id : sentence) mapped.push_back(modelId[id]);
        text.sentences.push_back(std::move(mapped));
    }
    return text;
}

}  // namespace translation
