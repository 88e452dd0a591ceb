// Beam search over partial translations, left to right in English, with
// source tokens taken out of order within the distortion limit.
#pragma once

#include <array>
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
    // Takes back the mask allocated last.
    void giveBack(std::span<std::uint8_t> mask) { used_ -= mask.size(); }

private:
    static constexpr std::size_t kBlockSize = 1 << 16;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::size_t blockSize_ = 0, used_ = 0;
};

// Hypotheses in blocks that never move; the one taken last can be given back.
class HypothesisArena {
public:
    // A slot that keeps whatever it held before; the taker writes every field.
    SearchHypothesis& take();
    void giveBack() { --used_; }

private:
    static constexpr std::size_t kBlockSize = 1024;
    std::vector<std::unique_ptr<SearchHypothesis[]>> blocks_;
    std::size_t used_ = 0;  // of the last block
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
    // number of translated tokens; false when the stack refused it.
    bool add(SearchHypothesis x);

    const SearchStack& stack(std::size_t translatedTokens) const { return stacks_[translatedTokens]; }

private:
    // base: h's share of the weighted score after the jump, with the future cost.
    void extend(const SearchHypothesis& h, const PhraseOption& o, float futureCost, const WeightedBound& base);

    // The score of a first word after the hypothesis being expanded; the
    // options of its spans often begin with the same words.
    FirstWordScore firstWordAfter(const SearchHypothesis& h, const PhraseOption& o);

    struct RecentFirstWord {
        std::uint64_t expansion = 0;
        WordIndex word = kNoWord;
        FirstWordScore first;
    };
    static constexpr std::size_t kRecentFirstWords = 64;

    // The same score after any hypothesis whose output ends in the same two
    // words: many hypotheses of a stack share them.
    FirstWordScore firstWordInContext(const OutputEnd& end, WordIndex word);

    struct ContextFirstWord {
        std::uint64_t question = ~std::uint64_t{0};
        FirstWordScore first;
    };
    static constexpr int kContextFirstWordBits = 12;

    const OptionGrid& grid_;
    const LanguageModelSRI& lm_;
    std::uint64_t expansion_ = 0;
    std::array<RecentFirstWord, kRecentFirstWords> recentFirstWords_{};
    std::vector<ContextFirstWord> contextFirstWords_;
    std::vector<SearchStack> stacks_;
    MaskArena masks_;
    HypothesisArena hypotheses_;  // owns every hypothesis any stack refers to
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
