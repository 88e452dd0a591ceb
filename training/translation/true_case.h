// The usual spelling of English words that are not written in lower case
// ("China", "US", "McDonald"), learnt from how a corpus writes them away from
// the start of a sentence.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace translation {

class TrueCaseCounts {
public:
    // Counts the spellings of every word of the line but the first word of each sentence.
    void addLine(std::string_view line);
    // The spellings that are not all lower case and that the corpus uses for
    // most of at least minCount occurrences of the word, sorted.
    std::vector<std::string> forms(long minCount) const;

private:
    std::map<std::string, std::map<std::string, long>> counts_;  // by lower-case word
};

}  // namespace translation
