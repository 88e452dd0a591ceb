// The one way in to the engine libraries, for the program and every tool:
// each library is opened by file name at run time and stays loaded until the
// process ends; its entry points are checked, its models loaded with the
// guard value, and every text crosses in chunks the library accepts and in
// the interface permutation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

#ifdef _WIN32
inline constexpr const char* kSegmenterLibrary = "sirvan.dll";
inline constexpr const char* kTranslatorLibrary = "qelto.dll";
#else
inline constexpr const char* kSegmenterLibrary = "libsirvan.so";
inline constexpr const char* kTranslatorLibrary = "libqelto.so";
#endif

// Everything that kept an engine from being bound, one message for the user
// per problem; what() holds them one a line.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

using GuardEntry = void (*)(std::int32_t guard);
// sirvan's "tc": analyses the permuted sentence in place.
using SegmentEntry = void (*)(char* text);
// qelto's "tr": the result in a buffer of its own, never released.
using TranslateEntry = char* (*)(const char* text);
// qelto's "mf": the model files without which "cb" would end the process.
using MissingFilesEntry = const char* (*)();
// sirvan's "sirvan_load_problems": one line per model file the last "ld" found
// missing or damaged, "path: what is wrong"; qelto's "qelto_load_problems":
// the same for the model files the last "cb" found damaged.
using LoadProblemsEntry = const char* (*)();

struct SegmenterEntries {
    std::string library;  // file name, for messages
    GuardEntry ld = nullptr;
    SegmentEntry tc = nullptr;
    LoadProblemsEntry loadProblems = nullptr;  // optional: older libraries lack it
};

struct TranslatorEntries {
    std::string library;
    GuardEntry cb = nullptr;
    TranslateEntry tr = nullptr;
    MissingFilesEntry mf = nullptr;  // optional: the program binds only cb and tr
    LoadProblemsEntry loadProblems = nullptr;  // optional: older libraries lack it
};

// Opens the library and resolves its entries. Throws an EngineError with
// "Couldn't find" and the file name, or one such message per missing entry.
SegmenterEntries openSegmenter(const std::filesystem::path& file);
TranslatorEntries openTranslator(const std::filesystem::path& file);

// "ld" with the guard value, models from data/ in the working folder. sirvan
// gives no sign when it refuses the guard, but then analyses nothing, which
// a probe shows: that throws an EngineError.
void loadSegmenter(const SegmenterEntries& segmenter);
// What the segmenter's last load found wrong, one line per file; empty when
// all was well or the library cannot tell.
std::string segmenterLoadProblems(const SegmenterEntries& segmenter);
// "cb" with the guard value. Models that qelto found damaged throw an
// EngineError with one problem per file: their translations must not be used.
void loadTranslator(const TranslatorEntries& translator);

inline constexpr std::size_t kChunkCharacters = 130;  // at most 260 GBK bytes per call of "tc"

// The text cut after every `characters` GBK characters.
std::vector<std::string> gbkChunks(std::string_view gbk, std::size_t characters = kChunkCharacters);

// One call of "tc" on at most kChunkCharacters characters; the result unpermuted.
std::string callSegmenter(SegmentEntry tc, std::string_view gbk);

// The text in chunks, the result of each after a space.
std::string segmentGbk(SegmentEntry tc, std::string_view gbk);

// One call of "tr"; the result copied at once, empty without an entry.
std::string callTranslator(TranslateEntry tr, std::string_view text);

}  // namespace tavelin
