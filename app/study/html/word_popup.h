// The word pop-up shared by all pages: the word with its speaker and HSK
// badge, every dictionary entry with tone-marked pinyin and numbered
// definitions, and the learner's mark as three radio buttons.
#pragma once

#include <string>
#include <string_view>

#include "app/study/clexicon.h"
#include "app/study/html/page_document.h"
#include "app/study/html/reading_aids.h"

namespace study {

// Numbered lines of the "/"-separated definitions (Unicode, unescaped).
std::u16string DefinitionList(std::u16string_view definitions);

// The dictionary part of the box for a GBK word and its tag; the aids put
// pinyin over the word and colour the tones.
std::u16string WordEntryHtml(CLexicon& lexicon, const std::string& word, const std::string& tag,
                             const ReadingAids& aids = {});

// The whole box: the entry, then the radio buttons "No", "To Learn" and "Known".
std::u16string WordPopupHtml(CLexicon& lexicon, std::u16string_view id, const std::string& word, const std::string& tag,
                             const ReadingAids& aids = {});

// Fills "popup" + id and has the page show it; with show false the box is
// emptied instead and nothing shows. True when the box was filled.
bool ShowWordPopup(PageDocument& page, CLexicon& lexicon, std::u16string_view id, const std::string& word,
                   const std::string& tag, bool show, const ReadingAids& aids = {});

}  // namespace study
