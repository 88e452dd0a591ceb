/*
 * Converts the learner's GBK words and the HSK list to the UTF-8 words the schedule is keyed by,
 * and builds the ranks that order new cards.
 */
#include "lexicon/review/schedule_lists.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace review {

std::vector<std::string> wordsToReview(const lexicon::LearnerLists& lists, const lexicon::CharacterMaps& maps) {
    std::vector<std::string> words;
    for (const std::string& word : lists.toLearnWords)
        if (!lists.knownWords.contains(word)) words.push_back(lexicon::gbkToUtf8(maps, word));
    return words;
}

WordRanks hskRanks(const lexicon::HskList& hsk, const lexicon::CharacterMaps& maps) {
    WordRanks ranks;
    // Levels are text and must start with a number, since std::stoi throws otherwise.
    for (const auto& [word, level] : hsk.hskLevelOf) ranks[lexicon::gbkToUtf8(maps, word)] = std::stoi(level);
    return ranks;
}

WordRanks frequencyRanks(const std::vector<std::string>& words, lexicon::ExampleCorpus& corpus,
                         const lexicon::CharacterMaps& maps) {
    std::vector<std::pair<std::uint32_t, std::string>> counted;
    for (const std::string& word : words)
        if (const std::uint32_t count = corpus.sentencesWith(lexicon::utf8ToGbk(maps, word)); count > 0)
            counted.emplace_back(count, word);
    // Highest count first, and the stable sort keeps equal counts in the order of words: counts 5,
    // 9, 5 give the ranks 1, 0, 2.
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    WordRanks ranks;
    for (std::size_t i = 0; i < counted.size(); ++i) ranks[counted[i].second] = static_cast<int>(i);
    return ranks;
}

}  // namespace review
