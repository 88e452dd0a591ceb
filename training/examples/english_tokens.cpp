/*
 * Splits English text into words and punctuation marks. tokeniseEnglish cuts at white space and
 * tokenisePiece peels the marks off both ends of each piece. The peeling compares single bytes
 * with ASCII marks, so curly quotes and the like must go through plainPunctuation first.
 */
#include "english_tokens.h"

#include <algorithm>
#include <array>

#include "lexicon/text_utils.h"

namespace examples {

namespace {

constexpr std::string_view kOpening = "\"'([{";
constexpr std::string_view kClosing = ".,!?;:\")]}";
constexpr std::array<std::string_view, 9> kAbbreviations = {"Mr", "Mrs", "Ms", "Dr", "St", "Jr", "Sr", "vs", "etc"};

struct Replacement {
    std::string_view from, to;
};
constexpr std::array<Replacement, 9> kPlainForms = {{{"\u2018", "'"}, {"\u2019", "'"}, {"\u201C", "\""},
                                                     {"\u201D", "\""}, {"\u2013", "-"}, {"\u2014", "-"},
                                                     {"\u2026", "..."}, {"\u00A0", " "}, {"\u2032", "'"}}};

bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// "p.m." and "Mr." keep their final stop; a sentence's last word does not.
bool isAbbreviation(std::string_view word) {
    if (word.size() < 2 || word.back() != '.') return false;
    const std::string_view stem = word.substr(0, word.size() - 1);
    const bool lettersAndStops = std::all_of(stem.begin(), stem.end(), [](char c) {
        return c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    // "p.m." passes by the stop inside its stem, "Mr." only through the list, which is
    // case-sensitive. "3.5." is neither, because of its digits, and loses its last stop.
    if (lettersAndStops && stem.find('.') != std::string_view::npos) return true;
    return std::find(kAbbreviations.begin(), kAbbreviations.end(), stem) != kAbbreviations.end();
}

// A plural possessive keeps its apostrophe: "parents'".
bool isPossessive(std::string_view word) { return word.size() >= 2 && word.back() == '\'' && word[word.size() - 2] == 's'; }

// ("Yes.") gives ( and " in front, then ) and " and . in back, and comes out as ( " Yes . " ).
std::vector<std::string> tokenisePiece(std::string_view piece) {
    std::vector<std::string> front, back;
    while (!piece.empty() && isOneOf(piece.front(), kOpening)) {
        front.emplace_back(1, piece.front());
        piece.remove_prefix(1);
    }
    // Both exceptions are tested again after each mark: "p.m.," loses its comma, then stays whole
    // as "p.m.".
    while (!piece.empty()) {
        // Must come before the abbreviation test, which would accept "wait..." for the stops in
        // its stem and leave the dots on.
        if (piece.size() >= 3 && piece.ends_with("...")) {
            back.emplace_back("...");
            piece.remove_suffix(3);
        } else if ((isOneOf(piece.back(), kClosing) || piece.back() == '\'') && !isAbbreviation(piece) &&
                   !isPossessive(piece)) {
            back.emplace_back(1, piece.back());
            piece.remove_suffix(1);
        } else {
            break;
        }
    }
    // Empty when the piece was nothing but marks.
    if (!piece.empty()) front.emplace_back(piece);
    // The closing marks were collected from the outside in, so they are added in reverse.
    front.insert(front.end(), back.rbegin(), back.rend());
    return front;
}

}  // namespace

std::string plainPunctuation(std::string_view utf8) {
    std::string text(utf8);
    for (const Replacement& r : kPlainForms) text = lexicon::replaceAll(std::move(text), r.from, r.to);
    return text;
}

std::vector<std::string> tokeniseEnglish(std::string_view text) {
    std::vector<std::string> tokens;
    for (const std::string& piece : lexicon::splitWords(text))
        for (std::string& token : tokenisePiece(piece)) tokens.push_back(std::move(token));
    return tokens;
}

}  // namespace examples
