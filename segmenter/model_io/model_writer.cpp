/*
 * Serialises dictionaries and context tables by building the complete file in memory and writing
 * it in one go. Dictionary words are sorted into rows, ordered and merged there, then emitted row
 * by row; a context table is first made dense from sparse counts, then checked and emitted. Sums
 * are held in 64 bits and narrowed by Saturate, and PutInt fixes the byte order of the integers in
 * both layouts.
 */
#include "sirvan/model_writer.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <string_view>

#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

// One word inside its row. The frequency is 64-bit so that merging repeats cannot overflow before
// Saturate narrows the sum.
struct Record {
    std::string rest;
    std::int32_t tag;
    std::int64_t frequency;
};

std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}

// Emits the lowest byte first whatever the host's byte order: 258 becomes 02 01 00 00. The
// unsigned copy keeps the shifts well defined for negative values.
void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Spaces need their own test because RowOf strips them and would accept the word.
bool Unfindable(const std::string& word) {
    return word.empty() || word.front() == ' ' || word.back() == ' ' || !RowOf(word);
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // A failed open or write leaves the stream in a failed state, so the single test after the
    // flush covers every step.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file.flush());
}

// Sorts each row by (text, tag) with unsigned bytes and merges repeats.
void OrderRow(std::vector<Record>& row) {
    // The standard char traits compare bytes as unsigned even where char is signed, so GBK bytes
    // sort after ASCII. Breaking ties by tag puts equal (text, tag) pairs side by side, which the
    // merge below depends on.
    std::sort(row.begin(), row.end(), [](const Record& a, const Record& b) {
        const int order = std::string_view(a.rest).compare(b.rest);
        return order != 0 ? order < 0 : a.tag < b.tag;
    });
    std::vector<Record> merged;
    for (auto& record : row) {
        if (!merged.empty() && merged.back().rest == record.rest && merged.back().tag == record.tag) {
            merged.back().frequency += record.frequency;
        } else {
            merged.push_back(std::move(record));
        }
    }
    row = std::move(merged);
}

}  // namespace

bool WriteDictionary(const std::filesystem::path& path, std::vector<DictionaryWord> words,
                     DictionaryWriteReport* report) {
    DictionaryWriteReport local;
    DictionaryWriteReport& result = report ? *report : local;
    // Clears whatever an earlier call left in the caller's report.
    result = {};
    std::vector<std::vector<Record>> rows(kDictionaryRows);
    for (auto& word : words) {
        if (Unfindable(word.word)) {
            result.rejected.push_back(std::move(word.word));
            continue;
        }
        // Dereferencing is sound here because Unfindable has already turned away words for which
        // RowOf returns nothing.
        const RowKey key = *RowOf(word.word);
        rows[key.row].push_back({std::string(key.rest), word.tag, word.frequency});
    }
    std::string bytes;
    // Every row is written, an empty one as a bare count of 0, since a row is identified only by
    // its position in the file.
    for (auto& row : rows) {
        OrderRow(row);
        PutInt(bytes, static_cast<std::int32_t>(row.size()));
        for (const auto& record : row) {
            // Narrowed only now, after OrderRow has summed the repeats. A word of one Chinese
            // character has length 0 and no text bytes.
            PutInt(bytes, Saturate(record.frequency));
            PutInt(bytes, static_cast<std::int32_t>(record.rest.size()));
            PutInt(bytes, record.tag);
            bytes += record.rest;
        }
        result.entries += row.size();
    }
    return WriteBytes(path, bytes);
}

ContextTable MakeContextTable(const std::map<std::int32_t, std::int64_t>& tagCounts,
                              const std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t>& pairCounts,
                              std::int32_t key) {
    ContextTable table;
    // Tags that occur only in pairs become symbols too; their own frequency then stays 0.
    for (const auto& [tag, count] : tagCounts) table.symbols.push_back(tag);
    for (const auto& [pair, count] : pairCounts) {
        table.symbols.push_back(pair.first);
        table.symbols.push_back(pair.second);
    }
    std::sort(table.symbols.begin(), table.symbols.end());
    table.symbols.erase(std::unique(table.symbols.begin(), table.symbols.end()), table.symbols.end());

    const std::size_t n = table.symbols.size();
    // Gives a tag's position by binary search, which needs the sorted, duplicate-free symbols. The
    // tags asked for below all come from the two maps, so each is found exactly.
    const auto indexOf = [&](std::int32_t tag) {
        return static_cast<std::size_t>(std::lower_bound(table.symbols.begin(), table.symbols.end(), tag) -
                                        table.symbols.begin());
    };
    ContextNode node;
    node.key = key;
    node.tagFreq.assign(n, 0);
    node.transitions.assign(n * n, 0);
    std::int64_t total = 0;
    for (const auto& [tag, count] : tagCounts) {
        node.tagFreq[indexOf(tag)] = Saturate(count);
        total += count;
    }
    node.total = Saturate(total);
    for (const auto& [pair, count] : pairCounts) {
        // The row is the previous tag and the column the next: with 3 symbols, indexes 1 and 2
        // land in slot 1 * 3 + 2 = 5.
        node.transitions[indexOf(pair.first) * n + indexOf(pair.second)] = Saturate(count);
    }
    table.nodes.push_back(std::move(node));
    return table;
}

bool WriteContextTable(const std::filesystem::path& path, const ContextTable& table) {
    const std::size_t n = table.symbols.size();
    // Looks for a neighbouring pair that is equal or descending; finding none proves strict
    // ascent.
    if (std::adjacent_find(table.symbols.begin(), table.symbols.end(),
                           [](std::int32_t a, std::int32_t b) { return a >= b; }) != table.symbols.end()) {
        return false;
    }
    std::string bytes;
    PutInt(bytes, static_cast<std::int32_t>(n));
    for (const std::int32_t symbol : table.symbols) PutInt(bytes, symbol);
    for (const auto& node : table.nodes) {
        // The sizes are checked while the bytes are still in memory, so an inconsistent table
        // leaves an existing file untouched.
        if (node.tagFreq.size() != n || node.transitions.size() != n * n) return false;
        PutInt(bytes, node.key);
        PutInt(bytes, node.total);
        for (const std::int32_t value : node.tagFreq) PutInt(bytes, value);
        for (const std::int32_t value : node.transitions) PutInt(bytes, value);
    }
    return WriteBytes(path, bytes);
}

}  // namespace sirvan
