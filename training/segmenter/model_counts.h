// Counts behind the model files, kept as plain maps and turned into the
// writer's records at the end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sirvan/model_writer.h"

namespace segtrain {

// Word -> tag -> frequency; the form of Ci.dct, BigramCi.dct and the role lexicons.
class DictionaryCounts {
public:
    void Add(const std::string& word, std::int32_t tag, std::int64_t count = 1);
    void Merge(const DictionaryCounts& other);
    // Drops the word with all its tags.
    void Remove(const std::string& word) { entries_.erase(word); }
    std::int64_t Count(const std::string& word, std::int32_t tag) const;
    std::int64_t Total(const std::string& word) const;
    std::vector<sirvan::DictionaryWord> Words() const;

private:
    std::unordered_map<std::string, std::map<std::int32_t, std::int64_t>> entries_;
};

// Tag frequencies and adjacent-tag counts; the form of the three .ctx tables.
class ContextCounts {
public:
    // Counts every tag of the sequence and every adjacent pair.
    void AddSequence(const std::vector<std::int32_t>& tags);
    void Merge(const ContextCounts& other);
    std::int64_t TagCount(std::int32_t tag) const;
    std::int64_t PairCount(std::int32_t prev, std::int32_t next) const;
    sirvan::ContextTable Table() const;

private:
    std::map<std::int32_t, std::int64_t> tags_;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> pairs_;
};

}  // namespace segtrain
