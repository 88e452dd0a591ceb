#include "result_format.h"

#include "gbk_literals.h"
#include "gbk_sets.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

// Numeral characters only, as 四万 or 二百五十.
bool AllNumerals(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return false;
    for (std::size_t k = 0; k < text.size(); k += 2)
        if (!IsOneCharOf(kChineseNumerals, text.substr(k, 2))) return false;
    return true;
}

bool TaggedNumeral(const SegWord& word) { return TagName(word.candidates[word.chosen].tag) == "m"; }

// A number placeholder, a numeral, or numerals tagged m (四万 五千 print as
// 四万五千, as the corpus writes them).
bool IsNumberPart(const SegWord& word) {
    if (word.text == kNumberWord || IsOneCharOf(kChineseNumerals, word.text)) return true;
    return AllNumerals(word.text) && TaggedNumeral(word);
}

// The place of a unit character in a number (十 1, 百 2, 千 3, 万 4, 亿 8),
// 0 for any other.
int UnitRank(std::string_view character) {
    struct Unit {
        std::string_view text;
        int rank;
    };
    static constexpr Unit kUnits[] = {{"\xCA\xAE", 1}, {"\xCA\xB0", 1}, {"\xB0\xD9", 2}, {"\xB0\xDB", 2},
                                      {"\xC7\xA7", 3}, {"\xC7\xAA", 3}, {"\xCD\xF2", 4}, {"\xD2\xDA", 8}};
    for (const Unit& unit : kUnits)
        if (unit.text == character) return unit.rank;
    return 0;
}

// A numeral word that begins with a unit continues a run that ends with a
// unit only when its unit is the larger: 三十 万 and 三百五 十 are one number,
// 八百 百万 and 四十万 十五 are two.
bool ContinuesNumber(std::string_view run, std::string_view next) {
    const int lead = UnitRank(next.substr(0, 2));
    const int last = run.size() >= 2 ? UnitRank(run.substr(run.size() - 2)) : 0;
    return lead == 0 || lead > last;
}

// 第 or 第 and numerals, which the corpus joins with the number after it
// (第９３/m, 第一百/m: 2068 times; 第/m alone twice).
bool IsOrdinalPrefix(const SegWord& word) {
    if (word.text.substr(0, 2) != kOrdinal || !TaggedNumeral(word)) return false;
    return word.text.size() == 2 || AllNumerals(word.text.substr(2));
}

// Four digits, as a year is written.
bool IsYear(std::string_view number) {
    int digits = 0;
    for (std::size_t k = 0; k < number.size(); ++digits) {
        const auto c = static_cast<unsigned char>(number[k]);
        if (c >= '0' && c <= '9') {
            k += 1;
        } else if (c == 0xA3 && k + 1 < number.size() && static_cast<unsigned char>(number[k + 1]) >= 0xB0 &&
                   static_cast<unsigned char>(number[k + 1]) <= 0xB9) {
            k += 2;
        } else {
            return false;
        }
    }
    return digits == 4;
}

// A time unit that after the number names a point in time and joins it; 年
// after a year always does (the corpus has 2747 of them as t, 8 as q).
bool IsPointInTime(std::string_view number, const SegWord& word) {
    if (IsOneCharOf(kPointUnits, word.text)) return true;
    if (IsYear(number) && word.text == kTimeUnits.substr(0, 2)) return true;
    return IsOneCharOf(kTimeUnits, word.text) && TagName(word.candidates[word.chosen].tag) == kTimeTag;
}

// Joiners with no numeral to join, as "·" between the parts of a foreign
// name, are punctuation.
bool OnlyJoiners(std::string_view run) {
    if (run.empty() || run.size() % 2 != 0) return false;
    for (std::size_t k = 0; k < run.size(); k += 2)
        if (!IsOneCharOf(kNumberJoiners, run.substr(k, 2))) return false;
    return true;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlank = " \t\n\r";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::string SurfaceText(const SegWord& word, const CSegGraph& atoms) {
    std::string text;
    for (int atom = word.startAtom; atom <= word.endAtom; ++atom) text += atoms.atoms[atom];
    return text;
}

std::string RenderResult(const Segmentation& segmentation, const CSegGraph& atoms) {
    const auto& words = segmentation.words;
    std::string result;
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        result += ' ';
        const bool ordinal = IsOrdinalPrefix(words[k]) && k + 2 < words.size() && IsNumberPart(words[k + 1]);
        if (!ordinal && !IsNumberPart(words[k])) {
            result += SurfaceText(words[k], atoms);
            result += '/';
            result += TagName(words[k].candidates[words[k].chosen].tag);
            continue;
        }
        const std::size_t runStart = result.size();
        if (ordinal) result += SurfaceText(words[k++], atoms);
        for (; k + 1 < words.size() && IsNumberPart(words[k]); ++k) {
            const std::string text = SurfaceText(words[k], atoms);
            if (!ContinuesNumber(std::string_view(result).substr(runStart), text)) break;
            result += text;
        }
        if (k + 1 < words.size() && IsPointInTime(std::string_view(result).substr(runStart), words[k])) {
            result += SurfaceText(words[k], atoms);
            result += '/';
            result += kTimeTag;
            continue;
        }
        --k;
        result += OnlyJoiners(std::string_view(result).substr(runStart)) ? "/w" : "/m";
    }
    return Trimmed(result);
}

}  // namespace sirvan
