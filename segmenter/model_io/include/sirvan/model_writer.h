// Writes the segmenter's two model layouts (see model_layout.h), so that the
// model trainer and the tests produce exactly the bytes the library reads.
//
//   Ci.dct        WriteDictionary: word, part-of-speech tag (PackTag("n")), count
//   BigramCi.dct  WriteDictionary: BigramKey(first, second), kBigramTag, count
//   person.dct    WriteDictionary: word, person role code, count
//   place.dct     WriteDictionary: word, place role code, count
//   POS.ctx, person.ctx, place.ctx
//                 WriteContextTable(MakeContextTable(tag counts, pair counts))
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sirvan {

struct DictionaryWord {
    std::string word;  // the whole word, GBK
    std::int32_t tag;
    std::int32_t frequency;
};

struct DictionaryWriteReport {
    std::size_t entries = 0;             // records written
    std::vector<std::string> rejected;   // words that no lookup could ever find
};

// Files every word under its row in the order lookups rely on. Repeated
// (word, tag) pairs become one record with the summed frequency (saturating
// at INT32_MAX). A word that is empty, has surrounding spaces, or does not
// start with a GB2312 Chinese character or a delimiter is not written and is
// listed in the report. Returns false only when the file cannot be written.
bool WriteDictionary(const std::filesystem::path& path, std::vector<DictionaryWord> words,
                     DictionaryWriteReport* report = nullptr);

struct ContextNode {
    std::int32_t key = 0;
    std::int32_t total = 0;                 // sum of tagFreq
    std::vector<std::int32_t> tagFreq;      // one per symbol
    std::vector<std::int32_t> transitions;  // symbols^2, row-major: [prev * n + next]
};

struct ContextTable {
    std::vector<std::int32_t> symbols;  // strictly ascending tag codes
    std::vector<ContextNode> nodes;     // only the first is ever consulted
};

// One-node table over every tag that occurs in either map; counts saturate at
// INT32_MAX and `total` is the sum of the tag counts.
ContextTable MakeContextTable(const std::map<std::int32_t, std::int64_t>& tagCounts,
                              const std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t>& pairCounts,
                              std::int32_t key = 0);

// Returns false when the table is inconsistent (symbols not strictly
// ascending, node arrays of the wrong size) or the file cannot be written.
bool WriteContextTable(const std::filesystem::path& path, const ContextTable& table);

}  // namespace sirvan
