/*
 * Cuts each paragraph into clauses and sorts them by day into training and held-out sets. A clause
 * carries its joined text and, for each word, the span in that text.
 */
#include "clauses.h"

#include <algorithm>
#include <string_view>

namespace segtrain {
namespace {

// GBK: 。 ， ？ ！ ： ；
constexpr std::string_view kClauseEnds[] = {"\xA1\xA3", "\xA3\xAC", "\xA3\xBF",
                                            "\xA3\xA1", "\xA3\xBA", "\xA3\xBB"};

// Compares the whole word, so a delimiter inside a longer word ends nothing.
bool EndsClause(const std::string& word) {
    return std::find(std::begin(kClauseEnds), std::end(kClauseEnds), word) != std::end(kClauseEnds);
}

}  // namespace

std::vector<Clause> SplitClauses(const Paragraph& paragraph) {
    std::vector<Clause> clauses;
    const int day = ParagraphDay(paragraph.id);
    Clause current;
    current.day = day;
    for (const CorpusWord& word : paragraph.words) {
        // Taken before the text grows: words of 4 and 2 bytes get the spans 0-4 and 4-6.
        Span span{current.text.size(), current.text.size() + word.text.size()};
        current.text += word.text;
        current.tokens.push_back({span, word.text, word.tag});
        if (EndsClause(word.text)) {
            clauses.push_back(std::move(current));
            // A moved-from clause has no state to rely on, so a fresh one replaces it and needs
            // the day again.
            current = Clause();
            current.day = day;
        }
    }
    if (!current.tokens.empty()) clauses.push_back(std::move(current));
    return clauses;
}

ClauseSplit SplitCorpus(const std::vector<Paragraph>& paragraphs, int heldOutFrom) {
    ClauseSplit split;
    for (const Paragraph& paragraph : paragraphs) {
        // An id without a date has day 0 and so goes to training for any positive heldOutFrom.
        std::vector<Clause>& into = ParagraphDay(paragraph.id) >= heldOutFrom ? split.heldOut : split.training;
        for (Clause& clause : SplitClauses(paragraph)) into.push_back(std::move(clause));
    }
    return split;
}

}  // namespace segtrain
