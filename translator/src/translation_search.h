// Beam search over partial translations, left to right in English, with
// source tokens taken out of order within the distortion limit.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search_stack.h"
#include "translation_options.h"

namespace qelto {

// Zeroed bytes for the coverage masks of one search, in blocks that never move.
class MaskArena {
public:
    std::span<std::uint8_t> allocate(std::size_t bytes);

private:
    static constexpr std::size_t kBlockSize = 1 << 16;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::size_t blockSize_ = 0, used_ = 0;
};

class TranslationSearch {
public:
    TranslationSearch(const OptionGrid& grid, const LanguageModelSRI& lm);

    // Runs every stack in turn; the best hypothesis covering every token, or
    // nullptr when none does.
    const SearchHypothesis* run();

    // Adds the extensions of h by every admissible option to later stacks.
    void expand(const SearchHypothesis& h);
    // Takes a hypothesis into the search and offers it to the stack of its
    // number of translated tokens.
    void add(SearchHypothesis x);

    const SearchStack& stack(std::size_t translatedTokens) const { return stacks_[translatedTokens]; }

private:
    void extend(const SearchHypothesis& h, const PhraseOption& o, float futureCost);

    const OptionGrid& grid_;
    const LanguageModelSRI& lm_;
    std::vector<SearchStack> stacks_;
    MaskArena masks_;
    std::deque<SearchHypothesis> hypotheses_;  // owns every hypothesis any stack refers to
};

// Appends one " || code :: words" segment per phrase with English words, in
// English order, its source tokens counted from firstToken; only whole
// segments while the result stays within maxLength bytes. False when one did
// not fit.
bool appendSegments(const SearchHypothesis& best, std::size_t firstToken, std::size_t maxLength, std::string& result);
std::string resultString(const SearchHypothesis& best, std::size_t maxLength);

// Translates a sentence in natural byte order: "" for no token; a sentence
// longer than the clause limit is translated piece by piece.
std::string translateSentence(std::string_view sentence, lexicon::PhraseDictionaryTree& table,
                              const LanguageModelSRI& lm, std::size_t maxLength);

}  // namespace qelto
