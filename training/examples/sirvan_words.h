// Cuts GBK Chinese into the segmenter's words: sirvan bound and called
// exactly as the program binds and calls it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <tavelin/engine_binding.h>

namespace examples {

// The words of a result "word/tag word/tag ...": each item's text before its
// last "/" (a word may hold a "/" of its own); an item without one is a word.
std::vector<std::string> wordsOfAnalysis(std::string_view analysis);

class SirvanWords {
public:
    // Loads the library and calls "ld"; the models come from data/ in the
    // working folder. Throws a tavelin::EngineError on failure.
    explicit SirvanWords(const std::filesystem::path& library);

    std::vector<std::string> words(std::string_view gbk) const;

private:
    tavelin::SegmentEntry tc_ = nullptr;
};

}  // namespace examples
