// Writes the English words of a result as English writes them ("China",
// "Trump"): the phrase table and the language model know only lower case.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace qelto {

class TrueCaser {
public:
    // The first line: this and the number of spellings that follow.
    static constexpr std::string_view kHeader = "#true-caser ";

    // Reads the header, then one spelling a line. A file that cannot be read, or a line that is
    // not a word of printable ASCII without blanks, or a count that does not
    // match, fails the load with a
    // message naming the file and the line; the caser then changes nothing.
    bool load(const std::string& path, std::string& error);
    // Respells, in place, every run of bytes between spaces that is a known
    // word in lower case; the text keeps its length.
    void apply(std::string& text) const;
    std::size_t size() const { return spellings_.size(); }

private:
    std::unordered_map<std::string, std::string> spellings_;  // by lower case
};

}  // namespace qelto
