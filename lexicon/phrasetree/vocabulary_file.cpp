#include "vocabulary_file.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "diagnostics.h"
#include "store_file.h"

namespace lexicon {

namespace {

struct VocabularyLine {
    std::uint32_t id;
    std::string_view word;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::optional<std::uint32_t> parseId(std::string_view digits) {
    std::uint32_t id = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    if (error != std::errc() || stop != end) return std::nullopt;
    return id;
}

std::optional<VocabularyLine> parseWhitespaceWord(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && isSpace(line[at])) ++at;
    const std::size_t digitsStart = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    const auto id = parseId(line.substr(digitsStart, at - digitsStart));
    while (at < line.size() && isSpace(line[at])) ++at;
    const std::size_t wordStart = at;
    while (at < line.size() && !isSpace(line[at])) ++at;
    if (!id || at == wordStart) return std::nullopt;
    return VocabularyLine{*id, line.substr(wordStart, at - wordStart)};
}

bool isBlank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

std::optional<VocabularyLine> parseRestOfLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto id = parseId(line.substr(0, space));
    if (!id) return std::nullopt;
    return VocabularyLine{*id, line.substr(space + 1)};
}

std::size_t countLines(std::string_view text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

std::string vocabularyText(const PhraseVocabulary& vocabulary) {
    std::string text;
    char digits[16];
    for (std::uint32_t id = vocabulary.size(); id-- > 0;) {
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, id);
        text.append(digits, end);
        text += ' ';
        text.append(vocabulary.word(id));
        text += '\n';
    }
    return text;
}

PhraseVocabulary parseVocabulary(std::string_view text, VocabularyRule rule, std::size_t& skippedLines) {
    PhraseVocabulary vocabulary;
    vocabulary.reserve(countLines(text) + 1);
    const std::size_t idLimit = text.size();
    skippedLines = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (rule == VocabularyRule::RestOfLine && isBlank(line)) continue;
        const auto parsed = rule == VocabularyRule::RestOfLine ? parseRestOfLine(line) : parseWhitespaceWord(line);
        if (!parsed || parsed->id >= idLimit) {
            ++skippedLines;
            continue;
        }
        vocabulary.assign(parsed->id, parsed->word);
    }
    return vocabulary;
}

bool readVocabularyFile(const std::string& path, VocabularyRule rule, PhraseVocabulary& vocabulary) {
    std::string text;
    if (!readWholeFile(path, text)) return false;
    std::size_t skipped = 0;
    vocabulary = parseVocabulary(text, rule, skipped);
    if (skipped > 0) diagnostics() << "WARNING: " << skipped << " unreadable lines skipped in " << path << "\n";
    return true;
}

}  // namespace lexicon
