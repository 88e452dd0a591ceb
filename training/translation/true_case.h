// The usual spelling of English words that are not written in lower case
// ("China", "US", "McDonald"), learnt from how a corpus writes them away from
// the start of a sentence.
#pragma once

#include <map>
#include <set>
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
    // A name such as a place's English ("Tuvalu", "South Korea"), added
    // before the lines: its words spell those the corpus has seen fewer than
    // minCount times, and a name of several words is spelt as a whole where
    // the corpus writes it so at least three times in four (not "Eastern
    // Region", which it mostly writes in lower case), or where it hardly
    // uses the name and one of its words is not a common word ("New
    // Zealand", not "Free State").
    void addName(std::string_view name);
    // The spellings that are not all lower case and that the corpus uses for
    // at least three in four of at least minCount occurrences of the word,
    // sorted; Roman numerals of two letters or more ("XI", also the pinyin
    // "xi") are left out. Then the names of several words that their words'
    // spellings do not already give.
    std::vector<std::string> forms(long minCount) const;

private:
    using Spellings = std::map<std::string, long>;
    std::vector<std::string> wordForms(long minCount) const;

    std::map<std::string, Spellings> counts_;       // by lower-case word
    std::map<std::string, std::string> nameWords_;  // by lower-case word
    std::map<std::string, std::string> names_;      // names of several words, by lower case
    std::map<std::string, Spellings> nameCounts_;   // how the corpus writes those names, by lower case
    std::set<std::string> nameStarts_;              // the first words of those names, lower case
    std::size_t longestName_ = 0;                   // in words
};

}  // namespace translation
