/*
 * Joins words with a look both ways: each word decides whether it refuses a space before it, and
 * leaves in spaceNext whether the next word may have one. Both flags live across phrases, so a
 * bracket or quote may open in one phrase and close in another.
 */
#include "app/study/english_spacing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lexicon/text_utils.h"

namespace study {

namespace {

constexpr std::array<std::string_view, 10> kCloseUp = {",", ".", ";", ":", "!", "?", ")", "]", "%", "..."};
constexpr std::array<std::string_view, 2> kOpenUp = {"(", "["};

bool among(std::string_view word, auto marks) { return std::find(marks.begin(), marks.end(), word) != marks.end(); }

}  // namespace

std::string JoinedEnglish(const std::vector<std::string>& phrases) {
    std::string line;
    bool quoteOpen = false, spaceNext = false;
    for (const std::string& phrase : phrases)
        for (const std::string& word : lexicon::splitWords(phrase)) {
            const bool quote = word == "\"";
            // For the words say " hi " the first quote gets a space before it and the second none,
            // giving say "hi".
            const bool closing = quote ? quoteOpen : among(word, kCloseUp);
            if (!line.empty() && spaceNext && !closing) line += ' ';
            line += word;
            if (quote) quoteOpen = !quoteOpen;
            spaceNext = !(quote ? quoteOpen : among(word, kOpenUp));
        }
    return line;
}

}  // namespace study
