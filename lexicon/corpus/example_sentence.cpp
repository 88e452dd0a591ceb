/*
 * Parses a corpus line into its two languages and derives the values that later steps sort, filter
 * and compare by. makeExampleSentence cuts the text at the separator, splits the Chinese into
 * words, and computes the checksum, the counts and finally the unclear marks, which need the word
 * count and the English. The comparison forms are built on demand instead of being stored. Bytes
 * are handled as GBK, where a character outside ASCII takes two bytes and the second may look like
 * a letter.
 */
#include "lexicon/corpus/example_sentence.h"

#include <algorithm>
#include <array>

#include "lexicon/text_utils.h"

namespace lexicon {

namespace {

// 。 ， ！ ？ ： “ ” ‘ ’ ＇ ／ … 、 ； — in GBK, then their ASCII forms.
constexpr std::array<std::string_view, 26> kPunctuationTokens = {
    "\xA1\xA3", "\xA3\xAC", "\xA3\xA1", "\xA3\xBF", "\xA3\xBA", "\xA1\xB0", "\xA1\xB1",
    "\xA1\xAE", "\xA1\xAF", "\xA3\xA7", "\xA3\xAF", "\xA1\xAD", "\xA1\xA2", "\xA3\xBB",
    "\xA1\xAA", ".",        ",",        "!",        "?",        ":",        "\"",
    "'",        "/",        ";",        "-"};

// GBK-aware, so the trail byte of a character never starts a match.
std::string replaceGbk(std::string_view text, std::string_view from, std::string_view to) {
    // The second byte of a GBK character can be the code of "n"; followed by "x" it would match
    // "nx" in a bytewise search. Stepping over whole characters avoids that. from must not be
    // empty, or the position would not advance.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            // A lead byte at the very end of the text has no partner and is copied alone.
            std::size_t width = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
            out += text.substr(i, width);
            i += width;
        }
    }
    return out;
}

// Sum of (i + 1) * b[i] over the signed bytes of the text's non-punctuation words.
std::int32_t checksumOf(const std::vector<std::string>& words) {
    // The position runs on across words, so word boundaries do not matter: "ab", "c" and "a", "bc"
    // both give 1*97 + 2*98 + 3*99 = 590. The sum is unsigned so that overflow wraps instead of
    // being undefined.
    std::uint32_t sum = 0, position = 0;
    for (const std::string& word : words) {
        if (isPunctuationToken(word)) continue;
        for (char byte : word) {
            ++position;
            // The signed cast fixes the result whatever the platform's char is: byte 0xA1 counts
            // as -95.
            sum += position * static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
        }
    }
    return static_cast<std::int32_t>(sum);
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isAsciiLetter(char c) { return isAsciiUpper(c) || (c >= 'a' && c <= 'z'); }

// English words per Chinese word that a plain translation stays within.
constexpr double kFewestEnglishPerChinese = 0.5;
constexpr double kMostEnglishPerChinese = 2.5;

bool isLooseTranslation(const std::vector<std::string>& englishWords, std::int32_t chineseWords) {
    // The limits themselves still pass: 4 Chinese words go with 2 to 10 English ones. The floor of
    // 1 prevents a division by zero when the Chinese side has no words.
    const double ratio = static_cast<double>(englishWords.size()) / std::max(chineseWords, 1);
    return ratio < kFewestEnglishPerChinese || ratio > kMostEnglishPerChinese;
}

bool hasName(const std::vector<std::string>& englishWords) {
    for (std::size_t i = 1; i < englishWords.size(); ++i) {
        const std::string& word = englishWords[i];
        if (isAsciiUpper(word[0]) && word != "I" && !word.starts_with("I'")) return true;
    }
    return false;
}

std::vector<std::string> englishWordsOf(std::string_view english) {
    std::vector<std::string> words = splitWords(english);
    // Drops tokens by their first byte, so "," goes, and so does a word with an opening bracket or
    // quote attached to it.
    std::erase_if(words, [](const std::string& word) { return !isAsciiLetter(word[0]) && !isAsciiDigit(word[0]); });
    return words;
}

}  // namespace

// Matches the whole token: "," is punctuation, ",," is a word.
bool isPunctuationToken(std::string_view token) {
    return std::find(kPunctuationTokens.begin(), kPunctuationTokens.end(), token) != kPunctuationTokens.end();
}

std::optional<ExampleSentence> makeExampleSentence(std::string_view text) {
    // Cuts at the first separator; a later one stays in the English text.
    std::size_t separator = text.find(kLanguageSeparator);
    if (separator == std::string_view::npos) return std::nullopt;
    ExampleSentence sentence;
    // Replaced before the split, so the words, the checksum and the duplicate check see the new
    // text.
    sentence.chinese = replaceGbk(text.substr(0, separator), "nx", "or");
    sentence.chineseWords = splitWords(sentence.chinese);
    sentence.checksum = checksumOf(sentence.chineseWords);
    sentence.english = std::string(text.substr(separator + kLanguageSeparator.size()));
    sentence.wordCount = static_cast<std::int32_t>(
        std::count_if(sentence.chineseWords.begin(), sentence.chineseWords.end(),
                      [](const std::string& word) { return !isPunctuationToken(word); }));
    sentence.englishLength = static_cast<std::int32_t>(sentence.english.size());
    // Comes last because it reads english and wordCount.
    sentence.unclearMarks = unclearMarksOf(sentence);
    return sentence;
}

bool hasUnsuitableEnglish(const ExampleSentence& sentence) {
    std::string english = trimWhitespace(sentence.english);
    // An empty English side counts as suitable, and returning here keeps the tests below on a real
    // first character.
    if (english.empty()) return false;
    // Looks at one digit and a dot: "3. Go" is refused, "30 men" is not.
    if (english.size() >= 2 && isAsciiDigit(english[0]) && english[1] == '.') return true;
    return english[0] == '(' || static_cast<unsigned char>(english[0]) > 0x7F;
}

std::int32_t unclearMarksOf(const ExampleSentence& sentence) {
    const std::vector<std::string> words = englishWordsOf(sentence.english);
    const std::string_view english = sentence.english;
    const bool numbers = std::any_of(english.begin(), english.end(), isAsciiDigit);
    const bool quotes = english.find_first_of("\"()[]") != std::string_view::npos;
    // Adds four booleans, so the result is 0 to 4. "Tom has 3 cats" beside four Chinese words gets
    // 1: the ratio is 1.0, the capital is in the first word, and the digit counts.
    return isLooseTranslation(words, sentence.wordCount) + hasName(words) + numbers + quotes;
}

std::string normalisedChinese(const ExampleSentence& sentence) {
    std::string text;
    for (const std::string& word : sentence.chineseWords)
        if (!isPunctuationToken(word)) text += word;
    return text;
}

std::string normalisedEnglish(const ExampleSentence& sentence) {
    std::string text;
    bool gap = false;
    for (char c : sentence.english) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || static_cast<unsigned char>(c) >= 0x80) {
            // The space is written when the next kept character arrives, so runs of punctuation
            // collapse and none is left at either end: "Well, don't!" becomes "well dont".
            if (gap && !text.empty()) text += ' ';
            text += isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
            gap = false;
        } else if (c != '\'') {  // "don't" and "dont" read the same
            gap = true;
        }
    }
    return text;
}

}  // namespace lexicon
