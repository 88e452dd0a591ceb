/*
 * Both helpers scan bytes and take no account of character encoding, so delimiters and patterns
 * are matched byte by byte.
 */
#include "text_split.h"

#include <algorithm>

namespace qelto {

std::vector<std::string> splitTokens(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(delimiters, pos);
        if (pos == std::string_view::npos) break;
        // When no delimiter follows, find_first_of gives npos, and the minimum ends the last token
        // at the end of the text.
        const std::size_t end = std::min(text.find_first_of(delimiters, pos), text.size());
        tokens.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result(text);
    if (pattern.empty()) return result;
    // A match starting before this step would lie inside the replacement.
    const std::size_t step =
        replacement.size() >= pattern.size() ? replacement.size() - pattern.size() + 1 : 1;
    std::size_t pos = result.find(pattern);
    while (pos != std::string::npos) {
        result.replace(pos, pattern.size(), replacement);
        // Replacing "aa" by "xaa" gives a step of 2, so the search resumes at the inserted last
        // "a".
        pos = result.find(pattern, pos + step);
    }
    return result;
}

}  // namespace qelto
