// The source side exactly as the engine receives it: the study analysis run
// on a text, clause by clause, with the segmenter, the dictionary and the
// character maps of the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/study/clexicon.h"

namespace translation {

using GlossClause = std::vector<std::string>;  // the gloss line's GBK tokens

class StudyGlosser {
public:
    // Binds the program folder's segmenter and opens data/ relative to the
    // working folder. Throws std::runtime_error when the segmenter, the
    // dictionary store or the character maps cannot be loaded.
    explicit StudyGlosser(const std::filesystem::path& programFolder);

    // The gloss tokens of every clause of the UTF-8 text that has any.
    std::vector<GlossClause> clauses(std::string_view utf8);

    study::CLexicon& lexicon() { return lexicon_; }

private:
    study::CLexicon lexicon_;
};

}  // namespace translation
