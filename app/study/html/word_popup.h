// The word pop-up shared by all pages: the word with its speaker and HSK
// badge, every dictionary entry with tone-marked pinyin and numbered
// definitions, and the learner's mark as three radio buttons.
#pragma once

#include <string>
#include <string_view>

#include "app/study/clexicon.h"
#include "app/study/html/page_document.h"

namespace study {

// Numbered lines of the "/"-separated definitions (Unicode, unescaped).
std::u16string DefinitionList(std::u16string_view definitions);

// The dictionary part of the box for a GBK word and its tag.
std::u16string WordEntryHtml(CLexicon& lexicon, const std::string& word, const std::string& tag);

// The whole box: the entry, then the radio buttons "No", "To Learn" and "Known".
std::u16string WordPopupHtml(CLexicon& lexicon, std::u16string_view id, const std::string& word, const std::string& tag);

// Fills "popup" + id and has the page show it; with show false the box is
// emptied instead and nothing shows. True when the box was filled.
bool ShowWordPopup(PageDocument& page, CLexicon& lexicon, std::u16string_view id, const std::string& word,
                   const std::string& tag, bool show);

}  // namespace study
