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
#include "sirvan/model_words.h"

namespace segtrain {

using sirvan::kBeginMarker;
using sirvan::kBeginTag;
using sirvan::kEndMarker;
using sirvan::kEndTag;
using sirvan::kNumberWord;
using sirvan::kPlaceholderTag;
using sirvan::kStringWord;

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
