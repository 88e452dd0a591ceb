#include "outvoted_words.h"

#include <string>
#include <unordered_map>

namespace segtrain {
namespace {

constexpr std::size_t kLongestRun = 12;  // bytes: the six characters the search reaches

}  // namespace

void DropOutvotedWords(DictionaryCounts& words, const std::vector<Clause>& clauses, std::int64_t ratio) {
    std::unordered_map<std::string, std::int64_t> cuts;
    for (const Clause& clause : clauses) {
        for (std::size_t first = 0; first < clause.tokens.size(); ++first) {
            const std::size_t begin = clause.tokens[first].span.begin;
            for (std::size_t last = first + 1; last < clause.tokens.size(); ++last) {
                const std::size_t end = clause.tokens[last].span.end;
                if (end - begin > kLongestRun) break;
                std::string run = clause.text.substr(begin, end - begin);
                if (words.Total(run) > 0) ++cuts[std::move(run)];
            }
        }
    }
    for (const auto& [word, count] : cuts) {
        if (count >= ratio * words.Total(word)) words.Remove(word);
    }
}

}  // namespace segtrain
