/*
 * Gathers word, tag and tag-pair counts in 64 bits and hands them over in the forms the
 * segmenter's model uses. Counts from several sources can be added or merged in any order, as both
 * are plain sums. Lookups use find and give 0 for an unknown key, so asking never creates an
 * entry.
 */
#include "model_counts.h"

#include <algorithm>
#include <limits>

namespace segtrain {
namespace {

// Caps a count at the largest 32-bit value, 2147483647, where a plain cast of 3000000000 would not
// keep the number.
std::int32_t Saturated(std::int64_t count) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void DictionaryCounts::Add(const std::string& word, std::int32_t tag, std::int64_t count) {
    entries_[word][tag] += count;
}

void DictionaryCounts::Merge(const DictionaryCounts& other) {
    for (const auto& [word, tags] : other.entries_)
        for (const auto& [tag, count] : tags) Add(word, tag, count);
}

std::int64_t DictionaryCounts::Count(const std::string& word, std::int32_t tag) const {
    auto found = entries_.find(word);
    if (found == entries_.end()) return 0;
    auto entry = found->second.find(tag);
    return entry == found->second.end() ? 0 : entry->second;
}

// Sums over the word's tags, so 0 means that no occurrence was counted under any of them.
std::int64_t DictionaryCounts::Total(const std::string& word) const {
    auto found = entries_.find(word);
    if (found == entries_.end()) return 0;
    std::int64_t total = 0;
    for (const auto& [tag, count] : found->second) total += count;
    return total;
}

std::vector<sirvan::DictionaryWord> DictionaryCounts::Words() const {
    std::vector<sirvan::DictionaryWord> words;
    // A lower bound, as a word with two tags yields two entries.
    words.reserve(entries_.size());
    for (const auto& [word, tags] : entries_)
        for (const auto& [tag, count] : tags) words.push_back({word, tag, Saturated(count)});
    return words;
}

// A sequence of four tags adds four tag counts and three pairs. No pair links two calls, so a
// transition from or to a boundary is counted only if the caller puts the boundary tags into the
// sequence.
void ContextCounts::AddSequence(const std::vector<std::int32_t>& tags) {
    for (std::size_t k = 0; k < tags.size(); ++k) {
        ++tags_[tags[k]];
        if (k > 0) ++pairs_[{tags[k - 1], tags[k]}];
    }
}

void ContextCounts::Merge(const ContextCounts& other) {
    for (const auto& [tag, count] : other.tags_) tags_[tag] += count;
    for (const auto& [pair, count] : other.pairs_) pairs_[pair] += count;
}

std::int64_t ContextCounts::TagCount(std::int32_t tag) const {
    auto found = tags_.find(tag);
    return found == tags_.end() ? 0 : found->second;
}

// The key is ordered: prev before next is a different pair from next before prev.
std::int64_t ContextCounts::PairCount(std::int32_t prev, std::int32_t next) const {
    auto found = pairs_.find({prev, next});
    return found == pairs_.end() ? 0 : found->second;
}

sirvan::ContextTable ContextCounts::Table() const { return sirvan::MakeContextTable(tags_, pairs_); }

}  // namespace segtrain
