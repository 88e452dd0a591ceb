// The pop-up a visited page shows for the hovered character: the entry of the
// dictionary word around it, styled inline because visited pages
// lack the program's style classes.
#pragma once

#include <optional>
#include <string>

#include "app/browser/core/hovered_word.h"
#include "app/study/clexicon.h"
#include "app/study/html/reading_aids.h"

namespace browser {

struct HoveredEntry {
    std::u16string word;
    std::u16string html;  // every dictionary text in it escaped
    // The word's characters before and after the hovered one.
    std::size_t before = 0;
    std::size_t after = 0;
};

// The longest dictionary word around the hovered character, unless it cuts
// across the word the study's segmentation of the context gives that
// character; traditional characters are read as simplified. Nothing when no
// dictionary word holds it.
// The aids put pinyin over the word and colour its tones.
std::optional<HoveredEntry> HoveredEntryFor(study::CLexicon& lexicon, const HoveredText& hovered,
                                            const study::ReadingAids& aids = {});

// The word, pinyin and English spans of an entry with their looks written into them.
std::u16string InlineStyled(std::u16string entryHtml);

}  // namespace browser
