/*
 * Works on indexes into the candidate list and copies sentences at the end. The steps depend on
 * their order: sorting puts equal word counts side by side for the grouping and lets the duplicate
 * check keep the shortest, clearest copy. The shortest groups are then sampled in turn, and longer
 * ones fill the places left.
 */
#include "lexicon/corpus/example_selection.h"

#include <algorithm>
#include <set>
#include <string>

namespace lexicon {

namespace {

bool sortsBefore(const ExampleSentence& a, const ExampleSentence& b) {
    if (a.wordCount != b.wordCount) return a.wordCount < b.wordCount;
    if (a.unclearMarks != b.unclearMarks) return a.unclearMarks < b.unclearMarks;
    return a.checksum < b.checksum;
}

// Each round takes the last remaining member of every group that still has one.
std::vector<std::size_t> takeRoundRobin(std::vector<std::vector<std::size_t>> groups) {
    // Works on its own copy of the groups, as it empties them. Groups {1, 2} and {3} give 2, 3, 1,
    // and a round that takes nothing ends the loop.
    std::vector<std::size_t> taken;
    bool tookAny = true;
    while (tookAny && taken.size() < kMaxExampleSentences) {
        tookAny = false;
        for (auto& group : groups) {
            // The limit is tested here as well, because it can be reached in the middle of a
            // round.
            if (group.empty() || taken.size() == kMaxExampleSentences) continue;
            taken.push_back(group.back());
            group.pop_back();
            tookAny = true;
        }
    }
    return taken;
}

// Unlike the round robin, this uses up one group, clearest member first, before it moves to the
// next.
void takeFill(const std::vector<std::vector<std::size_t>>& laterGroups, std::vector<std::size_t>& taken) {
    for (const auto& group : laterGroups)
        for (auto member = group.rbegin(); member != group.rend(); ++member) {
            if (taken.size() == kMaxExampleSentences) return;
            taken.push_back(*member);
        }
}

}  // namespace

void sortExampleSentences(std::vector<ExampleSentence>& sentences) {
    std::stable_sort(sentences.begin(), sentences.end(), sortsBefore);
}

void markDuplicates(std::vector<ExampleSentence>& sorted) {
    std::set<std::string> chinese, english;
    for (ExampleSentence& sentence : sorted) {
        // Both inserts run before the results are combined, so a duplicate still records its other
        // side. With (c1, e1), (c1, e2), (c2, e2) the third is marked because of the second's
        // English.
        const bool newChinese = chinese.insert(normalisedChinese(sentence)).second;
        const bool newEnglish = english.insert(normalisedEnglish(sentence)).second;
        sentence.duplicate = !newChinese || !newEnglish;
    }
}

std::vector<std::vector<std::size_t>> groupByWordCount(const std::vector<ExampleSentence>& sorted) {
    std::vector<std::vector<std::size_t>> groups;
    // Sentences with no words sort first and equal this start value, so they open no group and are
    // left out.
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const ExampleSentence& sentence = sorted[i];
        if (sentence.wordCount != previous) groups.emplace_back();
        previous = sentence.wordCount;
        if (!groups.empty() && !sentence.duplicate && !hasUnsuitableEnglish(sentence)) groups.back().push_back(i);
    }
    // Puts the most marks first, so the back is the clearest. Members 4, 5, 6 with 0, 0 and 2
    // marks become 6, 4, 5, and 5 is taken first.
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(),
                         [&](std::size_t a, std::size_t b) { return sorted[a].unclearMarks > sorted[b].unclearMarks; });
    return groups;
}

ExampleSelection selectExampleSentences(std::vector<ExampleSentence>& candidates) {
    sortExampleSentences(candidates);
    markDuplicates(candidates);
    auto groups = groupByWordCount(candidates);
    // Keeps the iterators below in range when there are fewer than six groups.
    std::size_t balanced = std::min(groups.size(), kBalancedGroups);
    std::vector<std::size_t> taken =
        takeRoundRobin({groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(balanced)});
    ExampleSelection selection;
    selection.roundRobinCount = taken.size();
    takeFill({groups.begin() + static_cast<std::ptrdiff_t>(balanced), groups.end()}, taken);
    for (std::size_t index : taken) selection.sentences.push_back(candidates[index]);
    // The fill comes from groups with more words than the balanced ones, so sorting leaves the
    // first roundRobinCount sentences in front.
    sortExampleSentences(selection.sentences);
    return selection;
}

}  // namespace lexicon
