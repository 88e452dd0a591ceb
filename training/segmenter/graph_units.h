// The words of the segmenter's word graph that stand for a gold word. A word
// filed under a dictionary row stays whole; a word whose first character has
// no row (a number, a letter run, ...) can never be one graph word, so it
// becomes its atoms in their graph forms: "未##数" for numbers, "未##串" for
// letter runs, with the Chinese rest as one word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "name_roles.h"

namespace segtrain {

inline constexpr std::string_view kNumberForm = "\xCE\xB4##\xCA\xFD";   // 未##数
inline constexpr std::string_view kStringForm = "\xCE\xB4##\xB4\xAE";   // 未##串
inline constexpr std::string_view kBeginForm = "\xCA\xBC##\xCA\xBC";    // 始##始
inline constexpr std::string_view kEndForm = "\xC4\xA9##\xC4\xA9";      // 末##末

inline constexpr std::int32_t kBeginTag = 1;
inline constexpr std::int32_t kEndTag = 4;
inline constexpr std::int32_t kPlaceholderTag = 2;  // the tag under which placeholders are counted

struct GraphUnit {
    std::string form;   // dictionary form used for every lookup
    std::int32_t tag;   // packed part-of-speech code
    Span span;          // in the clause text
};

struct Atom {
    Span span;
    int type;  // CharClass number, or number for "." before a digit
};

// Atoms of a text (without the sentence markers) as the segmenter splits them.
std::vector<Atom> SplitAtoms(std::string_view text);

// Graph form of an atom that cannot start a dictionary word, with the tag the
// tagger gives it.
GraphUnit PlaceholderUnit(std::string_view text, const Atom& atom);

std::vector<GraphUnit> GraphUnits(const GoldToken& token);

// Concatenated units of a clause's tokens.
std::vector<GraphUnit> ClauseUnits(const std::vector<GoldToken>& tokens);

}  // namespace segtrain
