// Pieces the learning pages share: a listed word's span and pop-up box, and
// finding the word that an "a-f" argument names in a page's lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/study/clexicon.h"

namespace pages {

// The word's span "k" + id with the given style, then its empty pop-up box.
// The word is GBK.
std::u16string ListedWordSpan(const study::CLexicon& lexicon, std::u16string_view style, std::u16string_view id,
                              const std::string& word);

struct ListedWord {
    std::u16string id;  // a "-" f written plainly
    const std::string* word;
};

// Word f of list a of an "a-f" argument; nothing when either lies outside the lists.
std::optional<ListedWord> WordOfLists(const std::vector<std::string>* lists, std::size_t listCount,
                                      std::u16string_view argument);

// The index an argument names among count items; nothing outside them.
std::optional<std::size_t> IndexArgument(std::u16string_view argument, std::size_t count);

// The CSS size as it may stand inside a style attribute.
std::u16string FontSize(std::u16string_view size);

}  // namespace pages
