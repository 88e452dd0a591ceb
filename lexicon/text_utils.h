// Small byte-string helpers shared by the lexicon's readers and writers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

// Removes spaces, tabs, CR and LF at both ends.
std::string trimWhitespace(std::string_view text);

// Splits at runs of spaces and tabs; empty pieces are dropped.
std::vector<std::string> splitWords(std::string_view text);

// The first token delimited by ASCII white space (space, tab, CR, LF, VT, FF).
std::string firstToken(std::string_view text);

// Splits at every occurrence of the separator; empty parts are kept.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator);

// Replaces every occurrence, scanning from the start and going on after each replacement.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Replaces the file's content; false when it could not be written completely.
bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Lines split at LF (a CR before it stays with the line); a final line without LF counts too.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace lexicon
