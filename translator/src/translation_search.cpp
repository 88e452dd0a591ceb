#include "translation_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qelto {

namespace {

constexpr std::string_view kNoTranslation = "||0::";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool spanIsFree(CoverageView coverage, std::size_t start, std::size_t length) {
    return std::none_of(coverage.begin() + static_cast<std::ptrdiff_t>(start),
                        coverage.begin() + static_cast<std::ptrdiff_t>(start + length),
                        [](std::uint8_t covered) { return covered != 0; });
}

// The longest prefix of at most limit bytes that splits no two-byte character.
std::string cutToCharacters(const std::string& text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t width = static_cast<unsigned char>(text[end]) >= 0x81 ? 2 : 1;
        if (end + width > limit) break;
        end += width;
    }
    return text.substr(0, end);
}

// A hypothesis whose first untranslated token lies beyond the distortion
// limit to the left of its end could never be completed; such a dead end is
// what once emptied the last stack. While the first gap stays within reach,
// the tokens can always be finished one by one from left to right.
bool staysCompletable(CoverageView coverage, std::size_t firstFree, std::size_t start, std::size_t length) {
    std::size_t gap = firstFree;
    if (start == firstFree) {
        gap = start + length;
        while (gap < coverage.size() && coverage[gap]) ++gap;
        if (gap == coverage.size()) return true;
    }
    return static_cast<int>(start + length) - static_cast<int>(gap) <= DecoderSettings::kDistortionLimit;
}

// The weighted score of h after a jump, with the future cost that follows,
// worked out in double.
WeightedBound weightedBase(const SearchHypothesis& h, int jumpLength, float futureCost) {
    WeightedBound base{futureCost, std::abs(double{futureCost})};
    for (std::size_t i = 0; i < h.scores.size(); ++i) {
        const double term = double{DecoderSettings::kWeights[i]} * h.scores[i];
        base.value += term;
        base.magnitude += std::abs(term);
    }
    const double distortion = double{DecoderSettings::kWeights[kDistortion]} * jumpLength;
    return {base.value - distortion, base.magnitude + distortion};
}

// True only when the extension would be refused whatever the rounding of its
// exact float total: a few dozen float operations err by far less than 1e-5
// of the magnitudes of their terms.
bool certainlyRefused(const SearchStack& stack, const WeightedBound& base, const WeightedBound& option) {
    return base.value + option.value + 1e-5 * (base.magnitude + option.magnitude) < stack.worst();
}

// The option's bound with its first word's score known.
WeightedBound withFirstWord(const PhraseOption& o, float firstScore) {
    const double lmWeight = DecoderSettings::kWeights[kLanguageModel];
    return {o.weightedBound.value + lmWeight * (double{firstScore} - o.firstWordBound),
            o.weightedBound.magnitude};
}

}  // namespace

std::span<std::uint8_t> MaskArena::allocate(std::size_t bytes) {
    if (blocks_.empty() || used_ + bytes > blockSize_) {
        blockSize_ = std::max(kBlockSize, bytes);
        blocks_.push_back(std::make_unique<std::uint8_t[]>(blockSize_));  // zeroed
        used_ = 0;
    }
    const std::span<std::uint8_t> mask(blocks_.back().get() + used_, bytes);
    used_ += bytes;
    return mask;
}

SearchHypothesis& HypothesisArena::take() {
    if (blocks_.empty() || used_ == kBlockSize) {
        blocks_.push_back(std::make_unique<SearchHypothesis[]>(kBlockSize));
        used_ = 0;
    }
    return blocks_.back()[used_++];
}

TranslationSearch::TranslationSearch(const OptionGrid& grid, const LanguageModelSRI& lm)
    : grid_(grid),
      lm_(lm),
      contextFirstWords_(std::size_t{1} << kContextFirstWordBits),
      stacks_(grid.tokenCount() + 1) {}

const SearchHypothesis* TranslationSearch::run() {
    SearchHypothesis initial;
    initial.coverage = masks_.allocate(grid_.tokenCount());
    add(std::move(initial));
    for (auto& stack : stacks_) {
        stack.prune();
        for (const auto* h : stack.hypothesesByScore()) expand(*h);
    }
    const SearchHypothesis* best = nullptr;
    for (const auto* h : stacks_.back().hypotheses())
        if (!best || h->totalScore > best->totalScore) best = h;
    return best;
}

void TranslationSearch::expand(const SearchHypothesis& h) {
    const std::size_t n = grid_.tokenCount();
    const auto firstFree = std::find(h.coverage.begin(), h.coverage.end(), 0);
    if (firstFree == h.coverage.end()) return;
    const UntranslatedRuns runs = untranslatedRuns(h.coverage);
    const auto g = static_cast<std::size_t>(firstFree - h.coverage.begin());
    ++expansion_;
    // Beyond this start every phrase would leave g out of reach.
    const std::size_t lastStart = std::min(n - 1, g + DecoderSettings::kDistortionLimit - 1);
    for (std::size_t s = g; s <= lastStart; ++s) {
        // Signed on purpose: a jump to the right is limited only by reach.
        const int jump = (h.sourceEnd + 1) - static_cast<int>(s);
        if (jump > DecoderSettings::kDistortionLimit) continue;
        for (std::size_t length = 1; length <= std::min<std::size_t>(DecoderSettings::kMaxPhraseLength, n - s);
             ++length) {
            const auto& options = grid_.options(s, length);
            if (options.empty()) continue;
            if (!spanIsFree(h.coverage, s, length)) break;  // longer spans hold the same token
            if (!staysCompletable(h.coverage, g, s, length)) continue;
            const float futureCost = grid_.futureCosts().costWith(runs, s, s + length - 1);
            const SearchStack& stack = stacks_[h.translatedTokens + length];
            const WeightedBound base = weightedBase(h, std::abs(jump), futureCost);
            if (certainlyRefused(stack, base, grid_.weightedBound(s, length))) continue;
            for (const auto* o : grid_.optionsByBound(s, length)) {
                if (certainlyRefused(stack, base, o->weightedBound)) break;
                extend(h, *o, futureCost, base);
            }
        }
    }
}

// The scores are worked out before anything is copied, and the first word's
// score is looked at before the rest.
void TranslationSearch::extend(const SearchHypothesis& h, const PhraseOption& o, float futureCost,
                               const WeightedBound& base) {
    const std::size_t translated = h.translatedTokens + static_cast<std::size_t>(o.end - o.start + 1);
    const bool complete = translated == grid_.tokenCount();
    SearchStack& stack = stacks_[translated];
    const FirstWordScore first = firstWordAfter(h, o);
    if (o.firstWord != kNoWord && certainlyRefused(stack, base, withFirstWord(o, first.score))) return;

    // Each score whole before it is stored: a store into a part of the
    // freshly written scores would stall their weighted sum.
    const auto boundary = boundaryLmScore(lm_, h.outputEnd, o.target, complete, first);
    const auto distortion = static_cast<float>(std::abs((h.sourceEnd + 1) - o.start));
    ScoreVector scores;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        float score = h.scores[i] + o.scores[i];
        if (i == kDistortion) score -= distortion;
        if (i == kLanguageModel) score += boundary.score;
        scores[i] = score;
    }
    const float total = weightedSum(scores) + futureCost;
    if (stack.refuses(total)) return;

    // Written in place: a hypothesis built aside and copied in stalls on the copy.
    SearchHypothesis& x = hypotheses_.take();
    x.previous = &h;
    x.option = &o;
    const auto coverage = masks_.allocate(h.coverage.size());
    std::copy(h.coverage.begin(), h.coverage.end(), coverage.begin());
    std::fill(coverage.begin() + o.start, coverage.begin() + o.end + 1, 1);
    x.coverage = coverage;
    x.translatedTokens = translated;
    x.sourceStart = o.start;
    x.sourceEnd = o.end;
    x.scores = scores;
    x.outputEnd = boundary.end;
    x.lmContextKey = lmContextKey(boundary.end);
    x.totalScore = total;
    if (stack.add(&x)) return;
    hypotheses_.giveBack();
    masks_.giveBack(coverage);
}

FirstWordScore TranslationSearch::firstWordAfter(const SearchHypothesis& h, const PhraseOption& o) {
    const WordIndex word = o.firstWord;
    if (word == kNoWord) return {};
    RecentFirstWord& recent = recentFirstWords_[word % kRecentFirstWords];
    if (recent.expansion == expansion_ && recent.word == word) return recent.first;
    const FirstWordScore first = firstWordInContext(h.outputEnd, word);
    recent = {expansion_, word, first};
    return first;
}

// After two words or more the score depends only on the output's last word,
// which the bigram of its last two words names when the model has it, and on
// the first word; shorter outputs are rare and scored plainly.
FirstWordScore TranslationSearch::firstWordInContext(const OutputEnd& end, WordIndex word) {
    const bool named = end.lastPair != kNoWord;
    const std::uint32_t context = named ? end.lastPair : end.last.index;
    if (end.length < 2 || context >= kNoWord >> 1 || word >= kNoWord >> 1)
        return firstWordScore(lm_, end, word);
    const std::uint64_t question = std::uint64_t{context} << 33 | std::uint64_t{named} << 32 | word;
    ContextFirstWord& slot =
        contextFirstWords_[(question * 0x9E3779B97F4A7C15ull) >> (64 - kContextFirstWordBits)];
    if (slot.question != question) slot = {question, firstWordScore(lm_, end, word)};
    return slot.first;
}

bool TranslationSearch::add(SearchHypothesis x) {
    auto& stack = stacks_[x.translatedTokens];
    if (stack.refuses(x.totalScore)) return false;
    SearchHypothesis& slot = hypotheses_.take();
    slot = std::move(x);
    if (stack.add(&slot)) return true;
    hypotheses_.giveBack();
    return false;
}

bool appendSegments(const SearchHypothesis& best, std::size_t firstToken, std::size_t maxLength, std::string& result) {
    std::vector<const SearchHypothesis*> chain;
    for (const auto* h = &best; h; h = h->previous) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto* h = *it;
        if (!h->option) continue;
        std::string words;
        for (const auto& word : h->option->target.words) words += " " + word;
        if (std::all_of(words.begin(), words.end(), isBlank)) continue;
        const std::size_t start = firstToken + static_cast<std::size_t>(h->sourceStart);
        const std::size_t end = firstToken + static_cast<std::size_t>(h->sourceEnd);
        const std::string segment = " || " + std::to_string(start * 100 + end) + " :: " + words;
        if (result.size() + segment.size() > maxLength) {
            // A single token too long for the buffer still shows its beginning.
            const std::string cut = cutToCharacters(segment, maxLength);
            if (result.empty() && cut.size() > segment.size() - words.size() + 1) result = cut;
            return false;
        }
        result += segment;
    }
    return true;
}

std::string resultString(const SearchHypothesis& best, std::size_t maxLength) {
    std::string result;
    appendSegments(best, 0, maxLength, result);
    return result;
}

// Each piece of at most the clause limit is searched on its own, so that time
// grows linearly with the sentence and memory stays fixed; the pieces stop
// once the result is full.
std::string translateSentence(std::string_view sentence, lexicon::PhraseDictionaryTree& table,
                              const LanguageModelSRI& lm, std::size_t maxLength) {
    const std::vector<std::string> tokens = splitSentence(sentence);
    std::string result;
    for (std::size_t first = 0; first < tokens.size(); first += DecoderSettings::kMaxClauseTokens) {
        const std::size_t last = std::min(tokens.size(), first + DecoderSettings::kMaxClauseTokens);
        const OptionGrid grid({tokens.begin() + static_cast<std::ptrdiff_t>(first),
                               tokens.begin() + static_cast<std::ptrdiff_t>(last)},
                              table, lm);
        TranslationSearch search(grid, lm);
        const SearchHypothesis* best = search.run();
        if (!best) return std::string(kNoTranslation);
        if (!appendSegments(*best, first, maxLength, result)) break;
    }
    return result;
}

}  // namespace qelto
