/*
 * Turns tone numbers into GBK tone marks by a chain of plain text replacements. Each digit is
 * first moved next to the vowel that carries the mark, then vowel and digit are replaced together.
 * The steps depend on their order, since each one looks for the digit where the previous one left
 * it. Bracketed text goes through learnerPinyin, which rewrites "u:" and hands over to TonePinyin.
 */
#include "lexicon/tone_pinyin.h"

#include <array>

#include "lexicon/text_utils.h"

namespace lexicon {

namespace {

struct ToneVowel {
    char vowel;
    std::array<const char*, 5> marked;  // GBK for tones 1 to 5
};

// Tone 5 maps to the bare letter, except for "v", which still has to be shown as ü.
constexpr std::array<ToneVowel, 6> kToneVowels{{
    {'a', {"\xA8\xA1", "\xA8\xA2", "\xA8\xA3", "\xA8\xA4", "a"}},
    {'e', {"\xA8\xA5", "\xA8\xA6", "\xA8\xA7", "\xA8\xA8", "e"}},
    {'i', {"\xA8\xA9", "\xA8\xAA", "\xA8\xAB", "\xA8\xAC", "i"}},
    {'o', {"\xA8\xAD", "\xA8\xAE", "\xA8\xAF", "\xA8\xB0", "o"}},
    {'u', {"\xA8\xB1", "\xA8\xB2", "\xA8\xB3", "\xA8\xB4", "u"}},
    {'v', {"\xA8\xB5", "\xA8\xB6", "\xA8\xB7", "\xA8\xB8", "\xA8\xB9"}},
}};

std::string toneDigit(int tone) { return std::string(1, static_cast<char>('0' + tone)); }

// Moves the tone digit in front of the given letters: "ng3" -> "3ng".
std::string digitBefore(std::string text, std::string_view letters) {
    for (int tone = 1; tone <= 5; ++tone)
        text = replaceAll(std::move(text), std::string(letters) + toneDigit(tone), toneDigit(tone) + std::string(letters));
    return text;
}

// Moves the tone digit onto the first vowel of a diphthong: "ai3" -> "a3i".
std::string digitInside(std::string text, std::string_view pair) {
    for (int tone = 1; tone <= 5; ++tone)
        text = replaceAll(std::move(text), std::string(pair) + toneDigit(tone),
                          std::string(1, pair[0]) + toneDigit(tone) + std::string(1, pair[1]));
    return text;
}

// Letters, tone digits, spaces and the "u:" of CC-CEDICT, with at least one digit.
bool NumberedPinyin(std::string_view text) {
    bool digit = false;
    for (char c : text) {
        // The digits 0 and 6 to 9 fall through to the refusal below, so a year such as "2010" is
        // not taken for pinyin.
        if (c >= '1' && c <= '5') digit = true;
        else if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == ':')) return false;
    }
    return digit;
}

}  // namespace

std::string toneMarksInBrackets(std::string_view text) {
    std::string result;
    std::size_t at = 0;
    for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', at)) {
        std::size_t close = text.find(']', open);
        // An unclosed bracket ends the search; the text from there on is copied unchanged after
        // the loop.
        if (close == std::string_view::npos) break;
        std::string_view inside = text.substr(open + 1, close - open - 1);
        // Copies up to and including the "[". The conversion gets only the inside, and the "]" is
        // added again below.
        result += text.substr(at, open + 1 - at);
        result += NumberedPinyin(inside) ? learnerPinyin(inside) : std::string(inside);
        result += ']';
        at = close + 1;
    }
    result += text.substr(at);
    return result;
}

std::string TonePinyin(std::string_view pinyin) {
    std::string text = replaceAll(replaceAll(std::string(pinyin), "[", ""), "]", "");
    // The vowel table has only lower-case letters, so a capital vowel would keep its digit.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // "zhong1" becomes "zho1ng" here and "er2" becomes "e2r".
    for (std::string_view final : {"n", "ng", "r"}) text = digitBefore(std::move(text), final);
    // "hao3" becomes "ha3o". Pairs not listed keep the digit behind the second vowel, so "gui4" is
    // marked on the i and "liu2" on the u.
    for (std::string_view pair : {"ai", "ao", "ei", "ou"}) text = digitInside(std::move(text), pair);
    for (const ToneVowel& entry : kToneVowels)
        for (int tone = 1; tone <= 5; ++tone)
            text = replaceAll(std::move(text), std::string(1, entry.vowel) + toneDigit(tone), entry.marked[tone - 1]);
    // A syllable "r5" has become "5r" with no vowel to take up the digit, so it is removed here.
    return replaceAll(std::move(text), "5r", "r");
}

std::string learnerPinyin(std::string_view pinyin) { return TonePinyin(replaceAll(std::string(pinyin), "u:", "v")); }

std::string hyphenatePinyin(std::string_view pinyin) {
    std::string joined;
    for (const std::string& syllable : splitWords(pinyin)) {
        if (!joined.empty()) joined += '-';
        joined += syllable;
    }
    return joined;
}

}  // namespace lexicon
