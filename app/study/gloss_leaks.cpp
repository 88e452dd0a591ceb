/*
 * Recognises cross-reference glosses by their bracket and turns them into English, first through a
 * dictionary lookup of the Chinese before the bracket, then by respelling the pinyin inside it.
 */
#include "app/study/gloss_leaks.h"

#include <algorithm>
#include <cctype>

#include "app/study/dictionary_gloss.h"

namespace study {

namespace {

bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool IsPlain(const std::string& text) { return std::none_of(text.begin(), text.end(), IsHigh); }

std::string Spaced(std::string text) {
    std::replace(text.begin(), text.end(), '-', ' ');
    return text;
}

// "Gui4-zhou1-Sheng3" -> "Guizhou Sheng": a capitalised syllable starts a part.
std::string BracketPinyin(const std::string& pinyin) {
    std::string out;
    bool first = true;
    for (char c : pinyin) {
        if (c == '-' || c == ' ' || std::isdigit(static_cast<unsigned char>(c)) || c == ':') {
            // Only a hyphen or space marks a new syllable; tone digits and colons are dropped and
            // leave the flag as it was.
            first = first || c == '-' || c == ' ';
            continue;
        }
        // "zhou" after "Gui" starts a syllable in lower case and is joined on; "Sheng" has a
        // capital and gets the space.
        if (first && std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += ' ';
        first = false;
        out += c;
    }
    return out;
}

}  // namespace

bool IsGlossLeak(const std::string& token) {
    const auto bracket = token.find('[');
    return bracket != std::string::npos && bracket >= 2 && IsHigh(token[bracket - 1]) &&
           std::any_of(token.begin(), token.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::string EnglishOfGlossLeak(CLexicon& lexicon, const std::string& token) {
    // The token must contain "[", as IsGlossLeak ensures; the position is used unchecked.
    const std::size_t bracket = token.find('[');
    // Steps back a two-byte character at a time while both bytes are high, so "see-贵州省[" stops
    // after the hyphen.
    std::size_t start = bracket;
    while (start >= 2 && IsHigh(token[start - 2]) && IsHigh(token[start - 1])) start -= 2;
    const std::string word = token.substr(start, bracket - start);
    std::string gloss, tag;
    // The gloss can still hold Chinese, as another cross-reference or as the word itself when its
    // entry gives no English; the pinyin is used then.
    if (!word.empty() && HyphenatedGlossOf(lexicon, word, gloss, tag) && IsPlain(gloss)) return Spaced(gloss);
    const std::size_t close = token.find(']', bracket);
    return BracketPinyin(token.substr(bracket + 1, close == std::string::npos ? std::string::npos : close - bracket - 1));
}

}  // namespace study
