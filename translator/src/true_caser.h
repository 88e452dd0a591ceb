// Writes the English words of a result as English writes them ("China",
// "Trump", "South Korea"): the phrase table and the language model know only
// lower case.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace qelto {

class TrueCaser {
public:
    // The first line: this and the number of spellings that follow.
    static constexpr std::string_view kHeader = "#true-caser ";

    // Reads the header, then one spelling a line: a word, or a name of
    // several words separated by single spaces. A file that cannot be read,
    // or a line that is not made of words of printable ASCII so separated,
    // or a count that does not match, fails the load with a message naming
    // the file and the line; the caser then changes nothing.
    bool load(const std::string& path, std::string& error);
    // Respells, in place, every known name of several words (across the
    // marks between phrases too) and every known word between spaces, also
    // a hyphenated word whose parts are all known; the text keeps its length.
    void apply(std::string& text) const;
    std::size_t size() const { return spellings_.size(); }

private:
    // Respells the longest known name whose first word starts at byte from,
    // also when its words lie in neighbouring phrases of a result; the end of
    // its last word, 0 if there is none.
    std::size_t respellName(std::string& text, std::size_t from) const;
    void respellWord(std::string& text, std::size_t from, std::size_t end) const;

    std::unordered_map<std::string, std::string> spellings_;  // by lower case
    std::size_t longestName_ = 1;                              // in words
};

}  // namespace qelto
