// CDictionary: a .dct word dictionary (layout in sirvan/model_layout.h) held
// row by row, looked up by bisection within the row of the first character.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sirvan/model_layout.h"
#include "text_index.h"

namespace sirvan {

struct DictEntry {
    std::int32_t length;   // bytes of text
    std::uint32_t offset;  // of the text in the dictionary's text store
    std::int32_t tag;
    std::int32_t frequency;
};

struct IndexRow {
    std::int32_t count = 0;
    std::vector<DictEntry> entries;
};

// The (tag, frequency) pairs of one word; lookups report at most 20.
inline constexpr int kMaxEntries = 20;
struct TagFrequency {
    std::int32_t tag;
    std::int32_t frequency;
};
struct EntryList {
    int count = 0;
    std::array<TagFrequency, kMaxEntries> items;
};

struct PrefixMatch {
    int row;
    std::string_view text;  // the entry's text within its row
    std::int32_t tag;

    std::string Word() const { return FullWord(row, text); }
    // Whether the matched entry is exactly `word`, byte for byte.
    bool Spells(std::string_view word) const;
};

class CDictionary {
public:
    CDictionary();
    virtual ~CDictionary();
    CDictionary(const CDictionary&) = delete;
    CDictionary& operator=(const CDictionary&) = delete;

    // A file that cannot be opened leaves every row empty. A damaged file
    // keeps the records read before the damage; negative frequencies read as 0.
    // Returns what is wrong with the file, empty when it was read whole.
    std::string Load(const std::filesystem::path& path);

    EntryList AllEntries(std::string_view word) const;
    std::int32_t EntryFrequency(std::string_view word, std::int32_t tag) const;
    // EntryFrequency(BigramKey(first, second), kBigramTag), without building the key.
    std::int32_t PairFrequency(std::string_view first, std::string_view second) const;
    std::optional<PrefixMatch> FirstWithPrefix(std::string_view word) const;
    // Starts fetching what AllEntries(word) will read first, for the word
    // made of `first` followed by `second`.
    void Prefetch(std::string_view first, std::string_view second = {}) const;
    // Starts fetching what PairFrequency(first, second) will read first.
    void PrefetchPair(std::string_view first, std::string_view second) const;

    // Whether every row is sorted by text, then tag, as the lookups expect;
    // then AllEntries holds the frequency EntryFrequency finds for each tag.
    bool Ordered() const { return ordered_; }

    const IndexRow& Row(int row) const { return rows_[row]; }
    std::string_view Text(const DictEntry& entry) const {
        return std::string_view(texts_).substr(entry.offset, static_cast<std::size_t>(entry.length));
    }

private:
    // First entry of the row whose (text, tag) is not below (rest, tag).
    std::size_t LowerBound(const IndexRow& row, std::string_view rest, std::int32_t tag) const;
    bool RowOrdered(const IndexRow& row) const;
    std::string ReadRows(const std::filesystem::path& path);
    void BuildIndex();
    // The entries of a text in its row, found by hashing; only for an ordered dictionary.
    std::span<const DictEntry> Entries(int row, const TextPieces& rest) const;
    // The row of a word pair's key when the key needs no trimming: -1 when it
    // does, kNoPairRow when no row can hold it.
    static constexpr int kNoPairRow = -2;
    int PlainPairRow(std::string_view first, std::string_view second) const;
    std::int32_t FrequencyIn(std::span<const DictEntry> entries, std::int32_t tag) const;

    std::array<IndexRow, kDictionaryRows> rows_;
    std::string texts_;
    bool ordered_ = true;
    TextIndex index_;
};

}  // namespace sirvan
