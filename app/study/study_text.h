// Preparing the text to study: punctuation made uniform and the text cut
// into clauses with their sentence and paragraph flags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace study {

struct ClauseText {
    std::u16string text;
    bool startsSentence = false;
    bool startsParagraph = false;
    bool endsSentence = false;
};

// Removes spaces, tabs and ideographic spaces, collapses runs of line breaks
// and drops a leading one, and turns ASCII punctuation into its full-width
// form, except a "." between two digits and a "?" between two characters
// of a name, which stands for its lost name dot "·".
std::u16string NormaliseStudyText(std::u16string_view text);

// Cuts after every "。，？！：；" and at every line break; a line break starts
// a sentence and a paragraph, every delimiter but "，" a sentence. Empty lines
// make no clause.
std::vector<ClauseText> CutClauses(std::u16string_view normalised);

}  // namespace study
