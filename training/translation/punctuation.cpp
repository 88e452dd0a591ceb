/*
 * Tells punctuation tokens from words by their bytes and removes the alignment links that join one
 * to the other. A token counts only if it consists of marks throughout.
 */
#include "punctuation.h"

#include <algorithm>

namespace translation {

namespace {

constexpr std::string_view kMarks = ".,!?;:\"'()[]-";

bool isMark(unsigned char c) { return kMarks.find(static_cast<char>(c)) != std::string_view::npos; }

}  // namespace

bool isEnglishPunctuation(std::string_view token) {
    // The test for empty is needed because all_of is true for an empty range.
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return isMark(static_cast<unsigned char>(c)); });
}

bool isChinesePunctuation(std::string_view token) {
    if (token.empty()) return false;
    for (std::size_t i = 0; i < token.size();) {
        const auto lead = static_cast<unsigned char>(token[i]);
        if (lead < 0x80) {
            if (!isMark(lead)) return false;
            ++i;
            continue;
        }
        // A lead byte at the end of the token has no trail byte to read.
        if (i + 1 >= token.size()) return false;
        const auto trail = static_cast<unsigned char>(token[i + 1]);
        const bool symbol = lead == 0xA1 && trail >= 0xA2 && trail <= 0xBF;
        // Full-width forms carry the ASCII code plus 0x80 in the trail byte: A3 AC gives 2C, the
        // comma.
        const bool fullWidth = lead == 0xA3 && trail >= 0x80 && isMark(static_cast<unsigned char>(trail - 0x80));
        if (!symbol && !fullWidth) return false;
        i += 2;
    }
    return true;
}

Alignment punctuationKeptApart(const SentencePair& pair, const Alignment& alignment, const ParallelCorpus& corpus) {
    Alignment kept;
    for (const auto& [s, t] : alignment) {
        const bool sourceMark = isChinesePunctuation(corpus.source.word(pair.source[static_cast<std::size_t>(s)]));
        const bool targetMark = isEnglishPunctuation(corpus.target.word(pair.target[static_cast<std::size_t>(t)]));
        // Links between two marks or two words stay; a word whose only links went to marks ends up
        // unlinked.
        if (sourceMark == targetMark) kept.emplace_back(s, t);
    }
    return kept;
}

}  // namespace translation
