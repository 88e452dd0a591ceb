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
    // Counts the spellings of every word of the line but the first word of
    // each sentence; a heading or title, whose words are mostly capitalised
    // ("Harrow International School Shanghai"), is left out.
    void addLine(std::string_view line);
    // Spellings for words the corpus has seen fewer than minCount times,
    // such as the English of place names ("Tuvalu"); words it knows keep
    // the spelling the corpus gives them.
    void addNameSpelling(std::string_view word);
    // The spellings that are not all lower case and that the corpus uses for
    // at least three in four of at least minCount occurrences of the word,
    // sorted; Roman numerals of two letters or more ("XI", also the pinyin
    // "xi") are left out.
    std::vector<std::string> forms(long minCount) const;

private:
    std::map<std::string, std::map<std::string, long>> counts_;  // by lower-case word
    std::map<std::string, std::string> names_;                   // by lower-case word
};

}  // namespace translation
