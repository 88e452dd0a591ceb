/*
 * Turns a listed word into HTML, and turns the arguments of links back into a place in a list.
 * ListedWordSpan writes an id of list and position, WordOfLists takes the same form apart again,
 * and IndexArgument does so for a single number. Both readers refuse what lies outside the given
 * count.
 */
#include "app/pages/html/learning_text.h"

#include "app/study/html/app_address.h"
#include "app/study/html/html_escape.h"
#include "app/study/html/page_text.h"

namespace pages {

std::u16string ListedWordSpan(const study::CLexicon& lexicon, std::u16string_view style, std::u16string_view id,
                              const std::string& word) {
    std::u16string unicode = study::ToUnicode(lexicon, word);
    // The whole style is escaped here, so callers pass it raw; escaping it earlier as well would
    // do it twice.
    return u"<span style='" + study::EscapeHtml(style) + u"' " + study::WordSpanAttributes(id, unicode) + u">" +
           study::EscapeHtml(unicode) + u"</span>" + study::EmptyPopup(id);
}

std::optional<ListedWord> WordOfLists(const std::vector<std::string>* lists, std::size_t listCount,
                                      std::u16string_view argument) {
    std::optional<study::WordId> id = study::ParseWordId(argument);
    if (!id || id->clause < 0 || static_cast<std::size_t>(id->clause) >= listCount) return std::nullopt;
    const std::vector<std::string>& list = lists[id->clause];
    if (id->word < 0 || static_cast<std::size_t>(id->word) >= list.size()) return std::nullopt;
    // The word is a pointer into the caller's list and goes stale once that list is refilled.
    return ListedWord{study::WordIdText(id->clause, id->word), &list[static_cast<std::size_t>(id->word)]};
}

std::optional<std::size_t> IndexArgument(std::u16string_view argument, std::size_t count) {
    std::int32_t index = study::LeadingNumber(argument);
    if (index < 0 || static_cast<std::size_t>(index) >= count) return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::u16string FontSize(std::u16string_view size) { return study::EscapeHtml(size); }

}  // namespace pages
