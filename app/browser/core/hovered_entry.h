// The pop-up a visited page shows for the hovered character: the entry of the
// longest dictionary word around it, styled inline because visited pages
// lack the program's style classes.
#pragma once

#include <optional>
#include <string>

#include "app/browser/core/hovered_word.h"
#include "app/study/clexicon.h"

namespace browser {

struct HoveredEntry {
    std::u16string word;
    std::u16string html;  // every dictionary text in it escaped
};

// Nothing when no dictionary word holds the hovered character.
std::optional<HoveredEntry> HoveredEntryFor(study::CLexicon& lexicon, const HoveredText& hovered);

// The word, pinyin and English spans of an entry with their looks written into them.
std::u16string InlineStyled(std::u16string entryHtml);

}  // namespace browser
