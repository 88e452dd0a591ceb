// The vocabulary of a text against the learner's lists and the HSK list:
// which words are still unknown, how often each occurs, and how much of the
// text the known words and each HSK level cover.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lexicon/dictionary.h"
#include "lexicon/hsk_list.h"
#include "lexicon/learner_lists.h"

namespace review {

// The dictionary entries of a GBK word.
using WordLookup = std::function<std::vector<lexicon::DictionaryEntry>(const std::string& gbkWord)>;

struct VocabularyWord {
    std::string word;      // GBK
    int occurrences = 0;
    std::string pinyin;    // GBK, tone marks, of the first entry
    std::string meaning;   // GBK, the first entry's definitions joined by "; "
    std::string hskLevel;  // "1" ... "6", or empty
    bool toLearn = false;
};

inline constexpr int kHskLevels = 6;

struct TextVocabulary {
    int tokens = 0;       // Chinese words of the text, with repeats
    int knownTokens = 0;
    std::vector<VocabularyWord> unknownWords;  // most frequent first, ties in order of first appearance
    // Tokens whose word is of HSK level 1..6 (index level - 1).
    std::array<int, kHskLevels> tokensByHskLevel{};

    double knownPercent() const;
    // Share of the tokens whose word is of HSK level `level` or lower.
    double hskCoveragePercent(int level) const;
};

// Words without a Chinese character (punctuation, numbers, Latin text) do not count.
TextVocabulary textVocabulary(const std::vector<std::string>& gbkWords, const lexicon::LearnerLists& lists,
                              const lexicon::HskList& hsk, const WordLookup& lookup);

// At least one character outside GBK's punctuation and symbol rows.
bool hasChineseCharacter(std::string_view gbkWord);

// The first entry's pinyin with tone marks and its definitions joined by "; ", both GBK and trimmed.
std::string tonePinyinOf(const lexicon::DictionaryEntry& entry);
std::string meaningOf(const lexicon::DictionaryEntry& entry);

}  // namespace review
