/*
 * Counts how often the clauses spell a filed word as a run, then removes the words whose count
 * reaches ratio times their own total.
 */
#include "outvoted_words.h"

#include <string>
#include <unordered_map>

namespace segtrain {
namespace {

constexpr std::size_t kLongestRun = 12;  // bytes: six characters, as long as the lexicon words

}  // namespace

void DropOutvotedWords(DictionaryCounts& words, const std::vector<Clause>& clauses, std::int64_t ratio) {
    std::unordered_map<std::string, std::int64_t> cuts;
    for (const Clause& clause : clauses) {
        ForEachRun(clause, kLongestRun, [&](std::string_view run) {
            std::string text(run);
            if (words.Total(text) > 0) ++cuts[std::move(text)];
        });
    }
    // Removal waits for the full count; with ratio 5, a word filed twice goes at ten cuts.
    for (const auto& [word, count] : cuts) {
        if (count >= ratio * words.Total(word)) words.Remove(word);
    }
}

}  // namespace segtrain
