/*
 * Turns corpus tokens into the words an analysis is scored against. The raw form copies spans and
 * tags; the normalised form first joins person names, then splits tokens into graph units, and
 * last merges number runs and the time units after them. Joining must come first, because the
 * later steps see one token at a time and no longer know about names.
 */
#include "gold_words.h"

#include "graph_units.h"
#include "sirvan/model_layout.h"
#include "sirvan/model_words.h"

namespace segtrain {
namespace {

// GBK of 零○一二两三四五六七八九十廿百千万亿壹贰叁肆伍陆柒捌玖拾佰仟∶·．／点, the characters
// the segmenter prints as parts of one number.
constexpr std::string_view kNumerals =
    "\xC1\xE3\xA1\xF0\xD2\xBB\xB6\xFE\xC1\xBD\xC8\xFD\xCB\xC4\xCE\xE5\xC1\xF9\xC6\xDF\xB0\xCB\xBE\xC5"
    "\xCA\xAE\xD8\xA5\xB0\xD9\xC7\xA7\xCD\xF2\xD2\xDA\xD2\xBC\xB7\xA1\xC8\xFE\xCB\xC1\xCE\xE9\xC2\xBD"
    "\xC6\xE2\xB0\xC6\xBE\xC1\xCA\xB0\xB0\xDB\xC7\xAA\xA1\xC3\xA1\xA4\xA3\xAE\xA3\xAF\xB5\xE3";

// Chinese person names as one word each: the nr words of every name.
std::vector<GoldToken> JoinPersons(const std::vector<GoldToken>& tokens, const SurnameSet& commonSurnames) {
    // One pass over tokens and names together, so the names must come in text order.
    std::vector<GoldName> names = GoldPersons(tokens, commonSurnames);
    std::vector<GoldToken> joined;
    std::size_t name = 0;
    for (const GoldToken& token : tokens) {
        while (name < names.size() && names[name].span().end <= token.span.begin) ++name;
        bool inName = token.tag == "nr" && name < names.size() && token.span.begin >= names[name].span().begin &&
                      token.span.end <= names[name].span().end;
        // The last word must have begun inside the current name. Of two names side by side, at
        // bytes 0 to 6 and 6 to 10, the second therefore starts a new word, since 0 lies before 6.
        bool continues = inName && !joined.empty() && joined.back().tag == "nr" &&
                         joined.back().span.begin >= names[name].span().begin;
        if (continues) {
            // Span and text must grow together, because GraphUnits finds positions in the text and
            // adds them to the span's start.
            joined.back().span.end = token.span.end;
            joined.back().text += token.text;
        } else {
            joined.push_back(token);
        }
    }
    return joined;
}

bool IsTimeUnit(const std::string& form) {
    if (form.size() != 2) return false;
    // Steps by whole two-byte characters, so that a match cannot straddle two neighbours.
    for (std::size_t k = 0; k + 1 < sirvan::kTimeUnits.size(); k += 2) {
        if (sirvan::kTimeUnits.substr(k, 2) == form) return true;
    }
    return false;
}

}  // namespace

bool IsNumeralUnit(const std::string& form) {
    if (form == kNumberWord) return true;
    if (form.size() != 2) return false;
    for (std::size_t k = 0; k + 1 < kNumerals.size(); k += 2)
        if (kNumerals.substr(k, 2) == form) return true;
    return false;
}

std::vector<GoldWord> RawGold(const std::vector<GoldToken>& tokens) {
    std::vector<GoldWord> words;
    for (const GoldToken& token : tokens) words.push_back({token.span, token.tag});
    return words;
}

std::vector<GoldWord> NormalisedGold(const std::vector<GoldToken>& tokens, const SurnameSet& commonSurnames) {
    std::vector<GoldWord> words;
    // Kept across tokens, so a number run may span several corpus words. When true, the last entry
    // of words is that run, so back() exists.
    bool numberOpen = false;
    for (const GoldToken& token : JoinPersons(tokens, commonSurnames)) {
        for (const GraphUnit& unit : GraphUnits(token)) {
            bool numeral = IsNumeralUnit(unit.form);
            const std::string tag = sirvan::TagName(unit.tag);
            if (numeral && numberOpen) {
                words.back().span.end = unit.span.end;
                words.back().tag = "m";
            } else if (numberOpen && tag == sirvan::kTimeTag && IsTimeUnit(unit.form)) {
                words.back().span.end = unit.span.end;
                words.back().tag = tag;
            } else {
                words.push_back({unit.span, numeral ? "m" : tag});
            }
            // A time unit also closes the run, so a number after it starts a new word.
            numberOpen = numeral;
        }
    }
    return words;
}

}  // namespace segtrain
