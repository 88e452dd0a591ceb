/*
 * Turns a lookup argument into a trimmed context with the hovered position, then tries the pieces
 * of such a context that hold that position against the caller's test and keeps the longest
 * accepted.
 */
#include "app/browser/core/hovered_word.h"

#include <algorithm>

namespace browser {

namespace {

constexpr std::u16string_view kPartSeparator = u"__";

std::u16string WithoutSeparators(std::u16string_view text) {
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = text.find(kPartSeparator, at);
        if (next == std::u16string_view::npos) next = text.size();
        out.append(text.substr(at, next - at));
        at = next + kPartSeparator.size();
    }
    return out;
}

}  // namespace

std::u16string HoveredText::Character() const {
    return position < text.size() ? text.substr(position, 1) : std::u16string();
}

HoveredText ParseLookupArgument(std::u16string_view argument) {
    std::size_t position = argument.find(kPartSeparator);
    if (position == std::u16string_view::npos) return {};
    // Nothing is removed ahead of the first separator, so position is still right in the joined
    // text.
    std::u16string text = WithoutSeparators(argument);
    // With 12 characters before the hovered one, first is 2, the new position is 10 and at most 21
    // characters are kept.
    std::size_t first = position > kContextLength ? position - kContextLength : 0;
    return {text.substr(first, position - first + kLongestWord), position - first};
}

std::optional<WordSpan> LongestWordAround(const HoveredText& hovered,
                                          const std::function<bool(std::u16string_view)>& isWord) {
    const std::u16string_view text = hovered.text;
    const std::size_t p = hovered.position;
    std::optional<WordSpan> found;
    for (std::size_t s = p > kContextLength ? p - kContextLength : 0; s <= p; ++s) {
        // When p is at or past the end of the text, no piece is tried and the result is empty.
        for (std::size_t e = p; e < text.size() && e <= s + kContextLength; ++e) {
            std::size_t length = e - s + 1;
            // Skipping equal lengths too keeps the earliest start and saves calls to isWord.
            if (found && length <= found->length) continue;
            if (isWord(text.substr(s, length))) found = WordSpan{s, length};
        }
    }
    return found;
}

}  // namespace browser
