#include "result_format.h"

#include "gbk_literals.h"
#include "gbk_sets.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

bool IsNumberPart(const SegWord& word) {
    return word.text == kNumberWord || IsOneCharOf(kChineseNumerals, word.text);
}

// A time unit that after a number names a point in time and joins it.
bool IsPointInTime(const SegWord& word) {
    if (IsOneCharOf(kPointUnits, word.text)) return true;
    return IsOneCharOf(kTimeUnits, word.text) && TagName(word.candidates[word.chosen].tag) == kTimeTag;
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
        if (!IsNumberPart(words[k])) {
            result += SurfaceText(words[k], atoms);
            result += '/';
            result += TagName(words[k].candidates[words[k].chosen].tag);
            continue;
        }
        for (; k + 1 < words.size() && IsNumberPart(words[k]); ++k) result += SurfaceText(words[k], atoms);
        if (k + 1 < words.size() && IsPointInTime(words[k])) {
            result += SurfaceText(words[k], atoms);
            result += '/';
            result += kTimeTag;
            continue;
        }
        --k;
        result += "/m";
    }
    return Trimmed(result);
}

}  // namespace sirvan
