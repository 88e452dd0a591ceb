/*
 * Cuts a line of build input into fields, words and scores. The splitters clear and refill the
 * caller's vector with views into the text, which must outlive them.
 */
#include "build_input.h"

#include <charconv>

namespace lexicon {

void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    constexpr std::string_view separator = "|||";
    for (;;) {
        const std::size_t at = line.find(separator);
        // Without a further separator this takes the whole rest, so an empty line gives one empty
        // field.
        fields.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return;
        line.remove_prefix(at + separator.size());
    }
}

void splitWords(std::string_view text, std::vector<std::string_view>& words) {
    words.clear();
    constexpr std::string_view blanks = " \t";
    for (std::size_t start = text.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(blanks, start);
        // For the last word the end is npos, and substr cuts the oversized length to what is left.
        words.push_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(blanks, end);
    }
}

float readScore(std::string_view token) {
    // from_chars ignores the locale, which a GUI process may have changed.
    float value = 0.0f;
    // from_chars does not accept a leading plus sign.
    if (token.starts_with('+')) token.remove_prefix(1);
    std::from_chars(token.data(), token.data() + token.size(), value);
    // A failed read leaves the value at 0, and NaN fails the comparison too, so both give the
    // smallest score.
    return value > 0.0f ? value : kSmallestScore;
}

}  // namespace lexicon
