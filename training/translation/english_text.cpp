/*
 * Turns English text into lower-cased tokens; both token functions end in the same tokeniser, so
 * text in either quoting style comes out in one form.
 */
#include "english_text.h"

#include <algorithm>

#include "english_tokens.h"
#include "lexicon/text_utils.h"

namespace translation {

namespace {

// Changes the bytes A to Z alone, so the bytes of a multi-byte UTF-8 character pass through as
// they are.
void lowerCase(std::string& word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

}  // namespace

std::vector<std::string> englishTokens(std::string_view utf8) {
    std::vector<std::string> tokens = examples::tokeniseEnglish(examples::plainPunctuation(utf8));
    for (std::string& token : tokens) lowerCase(token);
    return tokens;
}

std::vector<std::string> brownTokens(std::string_view line) {
    std::string text = lexicon::replaceAll(std::string(line), "``", "\"");
    return englishTokens(lexicon::replaceAll(std::move(text), "''", "\""));
}

bool isPlainAscii(const std::vector<std::string>& tokens) {
    // Bytes from 0x80 up fail whether char is signed (negative) or unsigned (too large). A blank
    // fails too, and an empty list passes.
    return std::all_of(tokens.begin(), tokens.end(), [](const std::string& token) {
        return std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7F; });
    });
}

std::string joinTokens(const std::vector<std::string>& tokens) {
    std::string line;
    for (const std::string& token : tokens) {
        if (!line.empty()) line += ' ';
        line += token;
    }
    return line;
}

}  // namespace translation
