// What the seven model files are called and how a word is filed in a .dct.
//
// .dct (all integers int32 little-endian, no header): for each of the 6768
// rows in order, `count`, then `count` records of
//     frequency, length, tag, `length` text bytes (no terminator).
// Row r is the GB2312 character with lead byte 0xB0 + r / 94 and trail byte
// 0xA1 + r % 94; a record's text is the word without that first character.
// Row 3755 (the unassigned cell 0xD7 0xFA) holds words that start with a
// delimiter, with their whole text. Within a row the records are ordered by
// text (bytewise, unsigned), then by tag ascending.
//
// .ctx (int32 little-endian): tableLen, the tableLen tag codes in ascending
// order, then nodes up to the end of the file, each written as key, total,
// tableLen tag frequencies, and tableLen rows of tableLen transition counts
// (row = preceding tag, column = following tag). Only the first node is used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sirvan {

inline constexpr int kDictionaryRows = 6768;
inline constexpr int kDelimiterRow = 3755;

// Load order of the models; paths are relative to the program folder.
inline constexpr std::array<const char*, 7> kModelFiles = {
    "data/Ci.dct",     "data/BigramCi.dct", "data/POS.ctx",  "data/person.dct",
    "data/person.ctx", "data/place.dct",    "data/place.ctx",
};

// The character tagger that proposes words the dictionary lacks, loaded after
// the seven.
inline constexpr const char* kCharTaggerFile = "data/chartag.dat";
// The tagger that chooses among a known word's parts of speech by context.
inline constexpr const char* kWordTaggerFile = "data/postag.dat";

// Tag of every entry of BigramCi.dct, whose words are written first "@" second.
inline constexpr std::int32_t kBigramTag = 3;
std::string BigramKey(std::string_view first, std::string_view second);

struct RowKey {
    int row;
    std::string_view rest;  // the text searched within the row
};

// Row of a word and the text under which it is filed there. Surrounding ASCII
// spaces are ignored; a word that does not start with a GB2312 Chinese
// character or a delimiter has no row and is in no dictionary.
std::optional<RowKey> RowOf(std::string_view word);

// The whole word of an entry with text `rest` in row `row`.
std::string FullWord(int row, std::string_view rest);

// Tags are one or two ASCII letters packed as first * 256 + second ("nr" is 28274).
std::int32_t PackTag(std::string_view name);

// Printed name of a tag code: its letters above 96, else its decimal number.
std::string TagName(std::int32_t tag);

}  // namespace sirvan
