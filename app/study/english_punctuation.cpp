/*
 * Compares a GBK token with a table of UTF-8 marks, converting each mark through the character
 * maps for the comparison.
 */
#include "app/study/english_punctuation.h"

#include <utility>

namespace study {

std::optional<std::string> EnglishPunctuation(const lexicon::CharacterMaps& maps, const std::string& token) {
    static constexpr std::pair<const char*, const char*> kMarks[] = {
        {"，", ","}, {"。", "."}, {"！", "!"}, {"？", "?"}, {"：", ":"}, {"；", ";"}, {"、", ","},
        {"（", "("}, {"）", ")"}, {"“", "\""}, {"”", "\""}, {"‘", "'"}, {"’", "'"}, {"《", "\""},
        {"》", "\""}, {"—", "-"}, {"——", "-"}, {"…", "..."}, {"……", "..."}, {"【", "["}, {"】", "]"}};
    // GBK lead bytes start at 0x81, so ASCII tokens leave before any conversion.
    if (token.empty() || static_cast<unsigned char>(token[0]) < 0x81) return std::nullopt;
    // The whole token must match: "——" has a row of its own, while "，，" finds nothing.
    for (const auto& [mark, english] : kMarks)
        if (lexicon::utf8ToGbk(maps, mark) == token) return english;
    return std::nullopt;
}

}  // namespace study
