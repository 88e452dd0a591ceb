/*
 * Finds out why a line cannot be read, words the message about such lines and appends their
 * original bytes to a file beside the source.
 */
#include "lexicon/unreadable_lines.h"

#include <algorithm>

#include "lexicon/durable_file.h"
#include "lexicon/utf8.h"

namespace lexicon {

namespace {

constexpr std::size_t kLinesNamed = 3;

}  // namespace

std::string unreadableReason(std::string_view line) {
    // This must be tested separately, because a NUL byte is valid UTF-8 and would pass the
    // decoder.
    if (line.find('\0') != std::string_view::npos) return "a NUL byte";
    if (!utf8ToUtf16(line)) return "not UTF-8";
    return {};
}

std::filesystem::path unreadablePath(const std::filesystem::path& file) {
    std::filesystem::path path = file;
    // Appends to the file name itself, giving "words.txt.unreadable"; the /= operator would add a
    // path component instead.
    path += ".unreadable";
    return path;
}

std::string unreadableMessage(const std::filesystem::path& file, const std::vector<UnreadableLine>& lines) {
    std::string message = std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") + " of " +
                          file.string() + " cannot be read (";
    // Five lines give three numbers with reasons, then "; ...", while the count in front still
    // says 5.
    for (std::size_t i = 0; i < std::min(lines.size(), kLinesNamed); ++i)
        message += (i ? "; line " : "line ") + std::to_string(lines[i].number) + ": " + lines[i].reason;
    if (lines.size() > kLinesNamed) message += "; ...";
    return message + "); the next save keeps them in " + unreadablePath(file).string();
}

FileStatus setAsideLines(const std::filesystem::path& file, const std::vector<UnreadableLine>& lines) {
    std::string bytes;
    for (const UnreadableLine& line : lines) bytes += line.bytes + "\n";
    return appendFileDurably(unreadablePath(file), bytes);
}

}  // namespace lexicon
