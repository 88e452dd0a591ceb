#include "app/study/bracketed_names.h"

#include <algorithm>

#include "app/study/name_english.h"

namespace study {

namespace {

// At most this many words of characters before the brackets and of Latin letters in them.
constexpr std::size_t kNameWords = 4;

bool IsNameWord(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    if (w >= clause.words.size() || clause.words[w].empty() || static_cast<unsigned char>(clause.words[w][0]) < 0x81)
        return false;
    const std::string tag = w < clause.tags.size() ? clause.tags[w] : std::string();
    return tag.starts_with("nr") || tag.starts_with("ns") || tag == "nz" || HasNameDot(lexicon, clause.words[w]);
}

// "Neil", "McConnell", "O'Hare": a capital and some lower case; acronyms
// ("WHO") are often given beside a name the English spells out.
bool IsSpelledName(const std::string& word) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-'; };
    return word.size() > 1 && word[0] >= 'A' && word[0] <= 'Z' && std::all_of(word.begin(), word.end(), letter) &&
           std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsOpening(const std::string& word) { return word == "(" || word == "\xA3\xA8"; }
bool IsClosing(const std::string& word) { return word == ")" || word == "\xA3\xA9"; }

}  // namespace

std::optional<RulePhrase> BracketedNameAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    if (w > 0 && IsNameWord(lexicon, clause, w - 1)) return std::nullopt;
    std::size_t open = w;
    while (open < clause.words.size() && open - w < kNameWords && IsNameWord(lexicon, clause, open)) ++open;
    if (open == w || open >= clause.words.size() || !IsOpening(clause.words[open])) return std::nullopt;
    std::string spelling;
    std::size_t close = open + 1;
    for (; close < clause.words.size() && close - open <= kNameWords && IsSpelledName(clause.words[close]); ++close)
        spelling += (spelling.empty() ? "" : " ") + clause.words[close];
    if (spelling.empty() || close >= clause.words.size() || !IsClosing(clause.words[close])) return std::nullopt;
    return RulePhrase{close + 1 - w, spelling};
}

}  // namespace study
