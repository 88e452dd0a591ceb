/*
 * Turns the matches of a dictionary search into HTML. The order of the results matters: the first
 * one is shown as a full entry, and the later ones become single lines with a link, the pinyin and
 * one sense.
 */
#include "app/pages/html/search_results.h"

#include "app/study/html/html_escape.h"
#include "app/study/html/page_text.h"
#include "app/study/html/word_popup.h"
#include "lexicon/text_utils.h"

namespace pages {

namespace {

// The first sense is enough to tell the matches apart.
std::u16string FirstSense(const study::CLexicon& lexicon, const lexicon::DictionaryEntry& entry) {
    // Empty pieces are passed over, so "/to come/to arrive/" gives "to come" despite its leading
    // slash.
    for (const std::string& definition : lexicon::splitAt(entry.definitions, "/"))
        if (!definition.empty()) return study::EscapeHtml(study::DefinitionsText(lexicon, definition));
    // An entry without any sense still gets its line, with just the word and pinyin.
    return u"";
}

std::u16string ResultLine(study::CLexicon& lexicon, const lexicon::DictionaryEntry& entry, const study::ReadingAids& aids) {
    std::u16string word = study::ToUnicode(lexicon, entry.simplified);
    // The word is encoded twice in different ways: percent-encoded inside the address, so that its
    // characters cannot end the quoted attribute, and HTML-escaped where it is the visible text.
    return u"<div class='search_result'><a href='app:fullSearch?" + study::PercentEncode(word) +
           u"' style='text-decoration:none; font-size:20px'>" + study::EscapeHtml(word) + u"</a>&nbsp;<span class='pinyin' style='font-size:16px'>" +
           study::PinyinLineHtml(lexicon, entry.pinyin, aids) + u"</span>&nbsp;" + FirstSense(lexicon, entry) + u"</div>";
}

}  // namespace

std::u16string SearchResultsHtml(study::CLexicon& lexicon, const std::vector<lexicon::DictionaryEntry>& results,
                                 const study::ReadingAids& aids) {
    // Must come first, since front() below needs at least one result.
    if (results.empty()) return u"";
    std::u16string html = u"<div id='search-entry' style='border: 1px solid #004080; background: #F0F9FB; padding: 5px; "
                          u"margin: 5px 0; line-height: 24px;'>" +
                          study::WordEntryHtml(lexicon, results.front().simplified, "", aids) + u"</div>";
    html += u"<div id='search-results' style='margin: 5px 0 10px 0; line-height: 24px;'>";
    // Entries with the same simplified form as the first are left out, because the full entry was
    // built from that form. Repeats among the others stay: A, A, B, B gives two lines for B.
    for (std::size_t r = 1; r < results.size(); ++r)
        if (results[r].simplified != results.front().simplified) html += ResultLine(lexicon, results[r], aids);
    return html + u"</div>";
}

}  // namespace pages
