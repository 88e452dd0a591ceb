/*
 * Stores n-grams in flat parallel arrays and answers log10 probabilities from them by binary
 * search. Words and unigrams go in one at a time through addWord and setUnigram; arrange then
 * sorts the collected bigrams and trigrams and lays them out, so that a word's index selects a
 * slice of bigramWord_ and a bigram's position there selects a slice of trigramWord_. arrange has
 * to follow the last addWord, because findBigram reads bigramBegin_[first + 1]. The two bound
 * methods derive ceilings for the lookup answers from the same arrays.
 */
#include "arpa_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qelto {

namespace {

// NaN means "not listed", which differs from a listed minus infinity (log 0). It compares unequal
// even to itself, so test for it with std::isnan.
constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();

template <typename Entry, typename Key>
void sortKeepingLastDuplicate(std::vector<Entry>& entries, Key key) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    // After a stable sort equal keys keep file order; the last one of a run wins.
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no unread entry is overwritten. Keys 5, 5, 7 skip
    // the first 5, move the second to slot 0 and 7 to slot 1, and the resize leaves two entries.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 < entries.size() && key(entries[i]) == key(entries[i + 1])) continue;
        entries[kept++] = entries[i];
    }
    entries.resize(kept);
}

auto bigramKey(const BigramEntry& e) { return std::pair(e.first, e.second); }
auto trigramKey(const TrigramEntry& e) { return std::tuple(e.first, e.second, e.third); }

// A trigram whose two-word context is not itself listed still needs a place
// in the bigram arrays; such a context has no probability and weight 0.
void addMissingContexts(std::vector<BigramEntry>& bigrams, const std::vector<TrigramEntry>& trigrams) {
    std::vector<BigramEntry> missing;
    for (std::size_t i = 0; i < trigrams.size(); ++i) {
        const auto& t = trigrams[i];
        // The trigrams are sorted, so equal contexts are neighbours and one look back keeps
        // missing free of duplicates. missing also comes out sorted, as the merge below requires.
        if (i > 0 && trigrams[i - 1].first == t.first && trigrams[i - 1].second == t.second) continue;
        const BigramEntry context{t.first, t.second, kAbsent, 0.0f};
        if (!std::binary_search(bigrams.begin(), bigrams.end(), context,
                                [](const auto& a, const auto& b) { return bigramKey(a) < bigramKey(b); }))
            missing.push_back(context);
    }
    if (missing.empty()) return;
    // Kept as an offset, since the insert may reallocate and invalidate iterators.
    const auto middle = static_cast<std::ptrdiff_t>(bigrams.size());
    bigrams.insert(bigrams.end(), missing.begin(), missing.end());
    std::inplace_merge(bigrams.begin(), bigrams.begin() + middle, bigrams.end(),
                       [](const auto& a, const auto& b) { return bigramKey(a) < bigramKey(b); });
}

}  // namespace

ArpaBackoffModel::ArpaBackoffModel() {
    // The order of these three calls gives the indices 0, 1 and 2 that kSentenceStart,
    // kSentenceEnd and kUnknown promise.
    addWord("<s>");
    addWord("</s>");
    addWord("<unk>");
    // With zero offsets a lookup finds an empty slice, so the model can be queried before arrange
    // has run.
    bigramBegin_.assign(words_.size() + 1, 0);
    trigramBegin_.assign(1, 0);
}

WordIndex ArpaBackoffModel::wordIndex(std::string_view word) const {
    const auto found = index_.find(word);
    return found == index_.end() ? kUnknown : found->second;
}

WordIndex ArpaBackoffModel::addWord(std::string_view word) {
    const auto found = index_.find(word);
    if (found != index_.end()) return found->second;
    const auto index = static_cast<WordIndex>(words_.size());
    words_.emplace_back(word);
    index_.emplace(words_.back(), index);
    // The unigram arrays grow in step with words_, so a word's index is valid in both. A word met
    // only inside a longer n-gram keeps NaN and weight 0.
    unigramProb_.push_back(kAbsent);
    unigramBackoff_.push_back(0.0f);
    return index;
}

void ArpaBackoffModel::setUnigram(WordIndex word, float prob, float backoff) {
    unigramProb_[word] = prob;
    unigramBackoff_[word] = backoff;
}

void ArpaBackoffModel::arrange(std::vector<BigramEntry> bigrams, std::vector<TrigramEntry> trigrams) {
    sortKeepingLastDuplicate(bigrams, bigramKey);
    sortKeepingLastDuplicate(trigrams, trigramKey);
    // Has to come after both sorts, and before the layout: a trigram without its context among the
    // bigrams would stop the walk below, and the trigrams after it would be lost.
    addMissingContexts(bigrams, trigrams);

    const std::size_t vocabulary = words_.size();
    bigramBegin_.assign(vocabulary + 1, 0);
    // Counts each word's bigrams one slot further on, so that the running sum turns counts into
    // start offsets. With three words and first words 0, 0, 2 the counts are {0, 2, 0, 1} and the
    // offsets {0, 2, 2, 3}; word 1 gets the empty slice from 2 to 2.
    for (const auto& b : bigrams) ++bigramBegin_[b.first + 1];
    for (std::size_t w = 0; w < vocabulary; ++w) bigramBegin_[w + 1] += bigramBegin_[w];

    bigramWord_.resize(bigrams.size());
    bigramProb_.resize(bigrams.size());
    bigramBackoff_.resize(bigrams.size());
    trigramBegin_.assign(bigrams.size() + 1, 0);
    trigramWord_.resize(trigrams.size());
    trigramProb_.resize(trigrams.size());

    // Both lists are sorted by their first two words, so one walk pairs them.
    std::size_t t = 0;
    for (std::size_t b = 0; b < bigrams.size(); ++b) {
        bigramWord_[b] = bigrams[b].second;
        bigramProb_[b] = bigrams[b].prob;
        bigramBackoff_[b] = bigrams[b].backoff;
        // Recorded before the inner loop advances t; a bigram without trigrams thus shares its
        // start with the next one and has an empty slice.
        trigramBegin_[b] = static_cast<std::uint32_t>(t);
        for (; t < trigrams.size() && trigrams[t].first == bigrams[b].first &&
               trigrams[t].second == bigrams[b].second;
             ++t) {
            trigramWord_[t] = trigrams[t].third;
            trigramProb_[t] = trigrams[t].prob;
        }
    }
    // The closing offset gives the last bigram's slice its end.
    trigramBegin_[bigrams.size()] = static_cast<std::uint32_t>(t);
}

std::uint32_t ArpaBackoffModel::findBigram(WordIndex first, WordIndex second) const {
    const auto begin = bigramWord_.begin() + bigramBegin_[first];
    const auto end = bigramWord_.begin() + bigramBegin_[first + 1];
    const auto found = std::lower_bound(begin, end, second);
    // The position also serves for contexts that addMissingContexts put in, so a found bigram may
    // still have a NaN probability.
    if (found == end || *found != second) return kNoWord;
    return static_cast<std::uint32_t>(found - bigramWord_.begin());
}

std::uint32_t ArpaBackoffModel::findTrigram(std::uint32_t bigram, WordIndex third) const {
    // bigram must be a real position, not kNoWord; log10ProbAfter returns before this call when
    // there is no context.
    const auto begin = trigramWord_.begin() + trigramBegin_[bigram];
    const auto end = trigramWord_.begin() + trigramBegin_[bigram + 1];
    const auto found = std::lower_bound(begin, end, third);
    if (found == end || *found != third) return kNoWord;
    return static_cast<std::uint32_t>(found - trigramWord_.begin());
}

// The most specific listed n-gram gives the probability; the back-off weights
// of every longer context that is listed are added to it.
float ArpaBackoffModel::log10Prob(WordIndex word, WordIndex previous, WordIndex beforePrevious) const {
    if (previous == kNoWord) return std::isnan(unigramProb_[word]) ? -std::numeric_limits<float>::infinity()
                                                                   : unigramProb_[word];
    return log10ProbAfter(word, previous, findBigram(previous, word),
                          beforePrevious == kNoWord ? kNoWord : findBigram(beforePrevious, previous));
}

float ArpaBackoffModel::log10ProbAfter(WordIndex word, WordIndex previous, std::uint32_t pair,
                                       std::uint32_t context) const {
    // Take unigram -3, weight of previous -0.5, bigram -1.5 and context weight -0.25. With no
    // trigram listed the answer is -1.5 - 0.25 = -1.75; with no bigram either it is -3 - 0.5 -
    // 0.25 = -3.75. A listed trigram of -1 gives just -1.
    float logp = -std::numeric_limits<float>::infinity();
    float backoff = 0.0f;
    if (!std::isnan(unigramProb_[word])) logp = unigramProb_[word];

    // previous has to be a word index here; log10Prob handles kNoWord before it gets this far.
    backoff += unigramBackoff_[previous];
    // The NaN test keeps an unlisted context entry from replacing the unigram probability.
    if (pair != kNoWord && !std::isnan(bigramProb_[pair])) {
        logp = bigramProb_[pair];
        backoff = 0.0f;
    }
    if (context == kNoWord) return logp + backoff;
    backoff += bigramBackoff_[context];
    if (const auto t = findTrigram(context, word); t != kNoWord) {
        logp = trigramProb_[t];
        backoff = 0.0f;
    }
    return logp + backoff;
}

namespace {

float largest(const std::vector<float>& values) {
    float m = -std::numeric_limits<float>::infinity();
    for (const float v : values)
        if (v > m) m = v;  // NaN never compares greater
    return m;
}

}  // namespace

// The largest listed probability plus every positive back-off weight that a
// lookup could add to it.
float ArpaBackoffModel::upperBound() const {
    const float prob = std::max({largest(unigramProb_), largest(bigramProb_), largest(trigramProb_)});
    // Negative weights count as 0 because a listed trigram is answered without a weight. The
    // weights are added together first, as in log10ProbAfter, so that rounding follows the same
    // order in the bound and in the answer.
    return prob + (std::max(0.0f, largest(unigramBackoff_)) + std::max(0.0f, largest(bigramBackoff_)));
}

// A lookup answers a trigram as listed, a bigram plus at most the largest
// bigram back-off weight, or a unigram plus at most both largest weights.
std::vector<float> ArpaBackoffModel::wordUpperBounds() const {
    const float bigramSlack = std::max(0.0f, largest(bigramBackoff_));
    const float unigramSlack = std::max(0.0f, largest(unigramBackoff_)) + bigramSlack;
    std::vector<float> bounds(words_.size(), -std::numeric_limits<float>::infinity());
    const auto offer = [&bounds](WordIndex word, float value) {
        if (value > bounds[word]) bounds[word] = value;  // NaN never compares greater
    };
    for (std::size_t w = 0; w < words_.size(); ++w) offer(static_cast<WordIndex>(w), unigramProb_[w] + unigramSlack);
    // bigramWord_ holds the second word, the one being predicted, so the bound goes to that word
    // and not to its context.
    for (std::size_t b = 0; b < bigramWord_.size(); ++b) offer(bigramWord_[b], bigramProb_[b] + bigramSlack);
    for (std::size_t t = 0; t < trigramWord_.size(); ++t) offer(trigramWord_[t], trigramProb_[t]);
    return bounds;
}

void ArpaBackoffModel::rebuildIndex() {
    index_.clear();
    index_.reserve(words_.size());
    // addWord keeps index_ in step by itself; this is needed only after words_ was filled some
    // other way. Should a word occur twice, emplace keeps its first position.
    for (std::size_t i = 0; i < words_.size(); ++i) index_.emplace(words_[i], static_cast<WordIndex>(i));
}

}  // namespace qelto
