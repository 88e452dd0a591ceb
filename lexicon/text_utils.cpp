/*
 * Trims, splits and replaces byte strings, and moves whole files to and from memory. The text
 * functions compare single bytes or byte sequences and take no account of the encoding. splitLines
 * returns views into the caller's text, which must outlive them; the other splitters return
 * copies. Files are opened in binary mode, so line ends pass through unchanged.
 */
#include "lexicon/text_utils.h"

#include <cstdio>
#include <memory>

namespace lexicon {

namespace {

bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isWordSeparator(char c) { return c == ' ' || c == '\t'; }
bool isAsciiSpace(char c) { return isTrimmed(c) || c == '\v' || c == '\f'; }

// Paths may hold characters outside the narrow code page on Windows (a user's Documents folder).
std::FILE* openFile(const std::filesystem::path& path, const wchar_t* wideMode, const char* mode) {
#ifdef _WIN32
    (void)mode;
    return _wfopen(path.c_str(), wideMode);
#else
    (void)wideMode;
    return std::fopen(path.c_str(), mode);
#endif
}

}  // namespace

std::string trimWhitespace(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isTrimmed(text[begin])) ++begin;
    while (end > begin && isTrimmed(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isWordSeparator(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !isWordSeparator(text[i])) ++i;
        // Separators at the end of the text leave start at its end, and this test keeps them from
        // adding an empty word.
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string firstToken(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isAsciiSpace(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !isAsciiSpace(text[end])) ++end;
    return std::string(text.substr(start, end - start));
}

std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at start again and again without moving on, so the text is
    // returned as one part.
    if (separator.empty()) return {std::string(text)};
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(separator, start)) != std::string_view::npos;
         start = hit + separator.size())
        parts.emplace_back(text.substr(start, hit - start));
    // The rest is a part even when empty: "a," split at "," gives "a" and "", and an empty text
    // gives one empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends. A match that
    // only arises from a removal stays: taking "ab" out of "aabb" leaves "ab".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openFile(path, L"rb", "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[65536];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0;) bytes.append(block, got);
    // fread returns 0 both at the end and on an error; only this check keeps a partly read file
    // from passing as whole.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = openFile(path, L"wb", "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first so that it also happens after a short write, and because buffered bytes
    // may fail to reach the file only then.
    return std::fclose(file) == 0 && written;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace lexicon
