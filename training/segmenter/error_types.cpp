/*
 * Sorts the differences between gold and predicted words into named kinds and prints the commonest
 * of each. Words are matched by their exact span: a match can differ only in its tag, a gold word
 * without one was missed, and a predicted word without one was made up. Add accumulates over
 * clauses, and Print reads the totals.
 */
#include "error_types.h"

#include <algorithm>
#include <map>

namespace segtrain {
namespace {

using SpanKey = std::pair<std::size_t, std::size_t>;

// The map points into the vector, which must outlive it; of two words with the same span the later
// one stays.
std::map<SpanKey, const GoldWord*> BySpan(const std::vector<GoldWord>& words) {
    std::map<SpanKey, const GoldWord*> out;
    for (const GoldWord& word : words) out[{word.span.begin, word.span.end}] = &word;
    return out;
}

}  // namespace

void ErrorTypes::Add(const std::string& clauseText, const std::vector<GoldWord>& gold,
                     const std::vector<GoldWord>& predicted, const std::unordered_set<std::string>& vocabulary) {
    const auto text = [&](const GoldWord& word) {
        return clauseText.substr(word.span.begin, word.span.end - word.span.begin);
    };
    const auto goldSpans = BySpan(gold);
    const auto predictedSpans = BySpan(predicted);
    for (const GoldWord& word : gold) {
        const auto found = predictedSpans.find({word.span.begin, word.span.end});
        if (found != predictedSpans.end()) {
            // The key reads gold tag first, then the predicted one.
            if (found->second->tag != word.tag) ++kinds["tag confusions"][word.tag + " > " + found->second->tag];
            continue;
        }
        // A predicted word that starts inside the gold word cut it; else one
        // reaching over its start or end joined it with a neighbour.
        const bool cut = std::any_of(predicted.begin(), predicted.end(), [&](const GoldWord& p) {
            return p.span.begin > word.span.begin && p.span.begin < word.span.end;
        });
        const std::string seen = vocabulary.count(text(word)) ? "seen" : "unseen";
        ++kinds["missed, " + seen + (cut ? ", cut" : ", joined")][text(word) + "/" + word.tag];
    }
    // One error can show on both sides: a word cut in two is missed once here and adds two made
    // words.
    for (const GoldWord& word : predicted)
        if (!goldSpans.count({word.span.begin, word.span.end})) ++kinds["made, not in gold"][text(word) + "/" + word.tag];
}

void ErrorTypes::Print(std::ostream& out, std::size_t top) const {
    for (const auto& [kind, items] : kinds) {
        std::vector<std::pair<std::string, std::int64_t>> sorted(items.begin(), items.end());
        std::int64_t total = 0;
        // The total covers every item, not just the top ones printed.
        for (const auto& item : sorted) total += item.second;
        // The sort is stable, so equal counts keep the order they had in kinds.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        out << "  " << kind << ": " << total << "\n   ";
        for (std::size_t k = 0; k < std::min(top, sorted.size()); ++k)
            out << ' ' << sorted[k].first << ' ' << sorted[k].second;
        out << '\n';
    }
}

}  // namespace segtrain
