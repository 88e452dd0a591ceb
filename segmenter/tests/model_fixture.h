// Small model files written by the tests into a temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sirvan/model_writer.h"

namespace sirvan::test {

// GBK bytes of a UTF-8 literal.
std::string Gbk(std::string_view utf8);
std::string Utf8(std::string_view gbk);

struct WordRow {
    std::string utf8;
    std::string tag;  // letters such as "nr", or a decimal role code such as "2"
    std::int32_t frequency;
};

std::int32_t TagCode(const std::string& tag);
std::vector<DictionaryWord> Words(const std::vector<WordRow>& rows);

struct TransitionRow {
    std::string prev;
    std::string next;
    std::int64_t count;
};

// A one-node table: the tag counts and the transition counts as given.
ContextTable Table(const std::vector<std::pair<std::string, std::int64_t>>& tags,
                   const std::vector<TransitionRow>& transitions);

// Whether a model loader's report says `expected` (a part of it), or, for
// an empty `expected`, nothing.
bool Reports(const std::string& problem, const std::string& expected);

// A fresh empty folder under the system's temporary folder, removed at exit.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    void WriteBytes(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// The seven model files of a test; absent tables are not written at all.
struct ModelTables {
    std::vector<WordRow> core;
    std::vector<WordRow> bigram;  // words written "first@second", tag "3"
    std::optional<ContextTable> pos;
    std::vector<WordRow> person;
    std::optional<ContextTable> personTable;
    std::vector<WordRow> place;
    std::optional<ContextTable> placeTable;
};

// Writes the tables as folder/data/*.dct and *.ctx; empty word lists are not written.
void WriteModels(const std::filesystem::path& folder, const ModelTables& tables);

// Little-endian int32 bytes, for hand-made damaged files.
std::string Ints(const std::vector<std::int32_t>& values);

}  // namespace sirvan::test
