// Cuts GBK Chinese into the segmenter's words: sirvan bound by file name at
// run time, called with the guard value and the interface permutation exactly
// as the program calls it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <tavelin/segmenter_call.h>

namespace examples {

using tavelin::kChunkCharacters;  // what the program sends in one call

// The text cut after every kChunkCharacters characters (a GBK character is two bytes).
std::vector<std::string> gbkChunks(std::string_view gbk, std::size_t characters = kChunkCharacters);

// The words of a result "word/tag word/tag ...": each item's text before its
// last "/" (a word may hold a "/" of its own); an item without one is a word.
std::vector<std::string> wordsOfAnalysis(std::string_view analysis);

class SirvanWords {
public:
    // Loads the library and calls "ld"; the models come from data/ in the working folder. Throws on failure.
    // The library stays loaded until the process ends, as in the program.
    explicit SirvanWords(const std::filesystem::path& library);

    std::vector<std::string> words(std::string_view gbk);

private:
    void (*tc_)(char*) = nullptr;
};

}  // namespace examples
