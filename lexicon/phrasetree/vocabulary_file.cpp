/*
 * Turns a vocabulary into text and back. Reading checks the whole file first, then cuts it into
 * lines, and each line goes through the parser of the chosen rule. Words are registered as offsets
 * into the text, and the text itself is handed to the vocabulary at the end. A line that does not
 * parse is skipped and the rest is still read, whereas a failed check on the file as a whole stops
 * the read before the vocabulary is touched.
 */
#include "vocabulary_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "checksum_file.h"
#include "diagnostics.h"
#include "store_file.h"

namespace lexicon {

namespace {

// The word is a view into the text being parsed, not a copy; assignLines derives its offset from
// where it points.
struct VocabularyLine {
    std::uint32_t id;
    std::string_view word;
};

// The characters stream extraction treats as whitespace in the C locale.
constexpr std::array<bool, 256> kWhitespace = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) table[c] = true;
    return table;
}();

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 words, would otherwise
// give a negative index.
bool isSpace(char c) { return kWhitespace[static_cast<unsigned char>(c)]; }

// Ten digits at most keep the sum far below the 64-bit limit, so it cannot wrap before the range
// check: 4294967295 is accepted and 4294967296 refused. A sign or a blank is refused too.
std::optional<std::uint32_t> parseId(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    std::uint64_t id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (id > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(id);
}

// Lines as this store writes them: digits, one space, a word without blanks.
// Checked without a branch per byte, as most of an open is spent here.
std::optional<VocabularyLine> parseWrittenLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || space + 1 == line.size()) return std::nullopt;
    const std::string_view word = line.substr(space + 1);
    bool blank = false;
    for (char c : word) blank |= isSpace(c);
    if (blank) return std::nullopt;
    const auto id = parseId(line.substr(0, space));
    if (!id) return std::nullopt;
    return VocabularyLine{*id, word};
}

// Tries the strict form first and falls back to a tolerant scan. For "  1\tb\r" the scan passes
// two blanks, reads 1, passes the tab and ends the word "b" at the carriage return.
std::optional<VocabularyLine> parseWhitespaceWord(std::string_view line) {
    if (auto written = parseWrittenLine(line)) return written;
    std::size_t at = 0;
    while (at < line.size() && isSpace(line[at])) ++at;
    const std::size_t digitsStart = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    const auto id = parseId(line.substr(digitsStart, at - digitsStart));
    while (at < line.size() && isSpace(line[at])) ++at;
    const std::size_t wordStart = at;
    while (at < line.size() && !isSpace(line[at])) ++at;
    // No blank is required between number and word: "12ab" gives id 12 and the word "ab".
    if (!id || at == wordStart) return std::nullopt;
    return VocabularyLine{*id, line.substr(wordStart, at - wordStart)};
}

// Narrower than isSpace: a line holding a vertical tab or form feed is not blank here.
bool isBlank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

// Everything after the first space belongs to the word, including further blanks and a carriage
// return at the end. A line "5 " therefore gives id 5 an empty word.
std::optional<VocabularyLine> parseRestOfLine(std::string_view line) {
    if (isBlank(line)) return std::nullopt;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto id = parseId(line.substr(0, space));
    if (!id) return std::nullopt;
    return VocabularyLine{*id, line.substr(space + 1)};
}

// Blank lines do not count as skipped under the rest-of-line rule.
template <auto parseLine>
void assignLines(std::string_view text, bool countBlankLines, PhraseVocabulary& vocabulary, std::size_t& skippedLines) {
    for (std::size_t start = 0; start < text.size();) {
        // On a last line without a line feed, find returns npos and the minimum turns it into the
        // text's length; start then lies past the end and the loop stops.
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, newline - start);
        start = newline + 1;
        const std::optional<VocabularyLine> parsed = parseLine(line);
        // The offset is passed instead of the view because the text is moved into the vocabulary
        // later, and moving a short string can change the address of its characters.
        if (parsed && parsed->id < text.size())
            vocabulary.assignFromText(parsed->id, static_cast<std::uint32_t>(parsed->word.data() - text.data()),
                                      static_cast<std::uint32_t>(parsed->word.size()));
        else if (countBlankLines || !isBlank(line))
            ++skippedLines;
    }
}

}  // namespace

std::string vocabularyText(const PhraseVocabulary& vocabulary) {
    std::string text;
    // The largest 32-bit id has ten digits, so the conversion cannot run out of room and its error
    // needs no check.
    char digits[16];
    // Tests before it decrements, so the body sees size - 1 down to 0 and an empty vocabulary
    // gives empty text. A plain id >= 0 test would never end with an unsigned id.
    for (std::uint32_t id = vocabulary.size(); id-- > 0;) {
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, id);
        text.append(digits, end);
        text += ' ';
        text.append(vocabulary.word(id));
        text += '\n';
    }
    return text;
}

void parseVocabulary(std::string text, VocabularyRule rule, PhraseVocabulary& vocabulary, std::size_t& skippedLines) {
    skippedLines = 0;
    if (rule == VocabularyRule::RestOfLine)
        assignLines<parseRestOfLine>(text, false, vocabulary, skippedLines);
    else
        assignLines<parseWhitespaceWord>(text, true, vocabulary, skippedLines);
    // Must come last: assignLines still reads the text, and the offsets it registered refer to
    // exactly these bytes.
    vocabulary.adoptText(std::move(text));
}

// An empty file that passes the checksum test is accepted and leaves the vocabulary empty. Skipped
// lines give only a warning, and the result is still true.
bool readVocabularyFile(const std::string& path, VocabularyRule rule, PhraseVocabulary& vocabulary) {
    std::string text;
    if (!readWholeFile(path, text)) return false;
    if (auto wrong = checksumMismatch(path, text)) {
        reportCorrupt(path, *wrong);
        return false;
    }
    // Every line written ends in a line feed; without one the last word may be cut.
    if (!text.empty() && text.back() != '\n') {
        reportCorrupt(path, "its last line has no line feed, the file was cut short");
        return false;
    }
    // Offsets and lengths are stored in 32 bits, so a longer text could not be addressed.
    if (text.size() >= UINT32_MAX) {
        reportCorrupt(path, "a vocabulary file of 4 GiB or more cannot be one of this store's");
        return false;
    }
    std::size_t skipped = 0;
    parseVocabulary(std::move(text), rule, vocabulary, skipped);
    if (skipped > 0) diagnostics() << "WARNING: " << skipped << " unreadable lines skipped in " << path << "\n";
    return true;
}

}  // namespace lexicon
