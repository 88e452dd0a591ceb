// Small pieces of page text shared by the page builders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/study/clexicon.h"

namespace study {

std::u16string Decimal(std::int64_t number);

// A GBK text of the lexicon in Unicode.
std::u16string ToUnicode(const CLexicon& lexicon, std::string_view gbk);

// Dictionary definitions (GBK) in Unicode, their bracketed pinyin in tone marks.
std::u16string DefinitionsText(const CLexicon& lexicon, std::string_view gbk);

// A GBK text of the lexicon, escaped as HTML text.
std::u16string HtmlText(const CLexicon& lexicon, std::string_view gbk);

// id "k" + id with the handlers every study word carries: its pop-up on a
// click, the pop-up's closing when the pointer leaves, the word's example
// sentences on a double click; a button in the keyboard's walk, named by the
// word. W is the word in Unicode, unescaped.
std::u16string WordSpanAttributes(std::u16string_view id, std::u16string_view word);

// The same word without handlers of its own: the page's script gives every
// such word the same ones, and creates its pop-up box when it is first
// clicked. For pages of thousands of words.
std::u16string BareWordAttributes(std::u16string_view id, std::u16string_view word);

// The word's empty pop-up box, filled when the word is clicked.
std::u16string EmptyPopup(std::u16string_view id);

// A link around one of the program's 16x16 pictures, without border; label
// names it for screen readers and its tooltip. A picture loaded when shown
// keeps a page of many hidden ones from waiting for them all.
enum class PictureLoad { AtOnce, WhenShown };
std::u16string PictureLink(std::u16string_view address, std::u16string_view picture, std::u16string_view label,
                           PictureLoad load = PictureLoad::AtOnce);

}  // namespace study
