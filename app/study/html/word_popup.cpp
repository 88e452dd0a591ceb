/*
 * Builds the HTML of the word box and hands it to the page. A GBK word is looked up in the
 * dictionary, and each entry becomes a pinyin line and a numbered definition list; without entries
 * a label for names takes their place. The finished entry is then checked for length and its line
 * breaks are kept or flattened in one pass. The box adds three radio buttons set from the
 * learner's word lists. A private tag, <bp/>, stands for the break under the badge until that pass
 * is over.
 */
#include "app/study/html/word_popup.h"

#include "app/study/html/html_escape.h"
#include "app/study/html/page_template.h"
#include "app/study/html/page_text.h"
#include "app/study/html/study_pages.h"
#include "lexicon/dictionary.h"
#include "lexicon/hsk_list.h"
#include "lexicon/tone_pinyin.h"

namespace study {

namespace {

// More line breaks than this and the entry runs on in one block.
constexpr std::size_t kMostLines = 8;
constexpr std::size_t kCircledNumbers = 10;    // ① to ⑩
constexpr std::size_t kBracketedNumbers = 10;  // ⑾ to ⒇

// Counts from 0: piece 0 is ①, piece 9 is ⑩, piece 10 starts the second range at 0x247E with ⑾,
// and piece 19 is ⒇. Later pieces repeat ⒇.
std::u16string Marker(std::size_t piece) {
    if (piece < kCircledNumbers) return std::u16string(1, static_cast<char16_t>(0x2460 + piece));
    if (piece < kCircledNumbers + kBracketedNumbers)
        return std::u16string(1, static_cast<char16_t>(0x247E + piece - kCircledNumbers));
    return u"⒇";
}

// Steps over the whole match, so matches do not overlap. The part must not be empty, or the search
// would never advance.
std::size_t Occurrences(std::u16string_view text, std::u16string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::u16string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::u16string HskBadge(const CLexicon& lexicon, const std::string& word) {
    std::string level = lexicon::hskLevel(lexicon.hsk, word);
    // The level is widened character by character, which suits plain ASCII: "1" becomes HSK1. A
    // word without a level is labelled too.
    std::u16string badge = level.empty() ? u"non-HSK" : u"HSK" + std::u16string(level.begin(), level.end());
    return u"<span class='english'><font style='font-size:14px'>" + badge + u"</font></span>";
}

// Only these two tags give a label. The empty result for others becomes an empty definition list.
std::u16string NameLabel(const std::string& tag) {
    if (tag == "ns") return u"place name";
    if (tag == "nr") return u"person name";
    return u"";
}

std::u16string Entries(CLexicon& lexicon, const std::string& word, const std::string& tag, const ReadingAids& aids) {
    std::vector<lexicon::DictionaryEntry> entries;
    // Without a loaded dictionary the list stays empty, and the word is treated like one that has
    // no entry.
    if (lexicon.dictionary) entries = lexicon::lookupWord(*lexicon.dictionary, word);
    if (entries.empty()) return DefinitionList(NameLabel(tag));
    std::u16string html;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        // The first entry gets the placeholder and not a real break, so it is neither counted
        // against the line limit nor flattened with the definitions.
        html += e == 0 ? u"<bp/>" : u"<hr/>";
        html += u"<span class='pinyin'>" + PinyinLineHtml(lexicon, entries[e].pinyin, aids) + u"</span>";
        html += DefinitionList(DefinitionsText(lexicon, entries[e].definitions));
    }
    return html;
}

// The id appears twice in different forms: escaped within the attribute, and as a script string in
// the call to review. The mark is the number that follows @ in the review verb.
std::u16string ReviewRadio(std::u16string_view name, std::u16string_view id, int mark, bool checked,
                           std::u16string_view label) {
    return u"<input type='radio' name='review' id='review_" + std::u16string(name) + u"_" + EscapeHtml(id) +
           u"' onclick='review(" + JsStringLiteral(id) + u"," + Decimal(mark) + u")'" +
           (checked ? u" checked='checked'" : u"") + u" />" + std::u16string(label);
}

}  // namespace

std::u16string DefinitionList(std::u16string_view definitions) {
    std::u16string lines;
    std::size_t piece = 0, start = 0;
    // The end position itself is allowed, and the loop stops once start has passed it. For "/a//b"
    // the pieces are empty, a, empty, b; after b, start is 6 and the length 5.
    while (start <= definitions.size()) {
        std::size_t slash = definitions.find(u'/', start);
        std::size_t end = slash == std::u16string_view::npos ? definitions.size() : slash;
        // Empty pieces are dropped before a marker is taken, so a and b in that example are
        // numbered ① and ②.
        if (end > start) {
            lines += u"<br/>&nbsp;<font style='font-size: 12px'>" + Marker(piece++) + u"</font>&nbsp;" +
                     EscapeHtml(definitions.substr(start, end - start));
        }
        start = end + 1;
    }
    return u"    <span class='english'>" + lines + u"</span>";
}

std::u16string WordEntryHtml(CLexicon& lexicon, const std::string& word, const std::string& tag,
                             const ReadingAids& aids) {
    // The reading and the dictionary take the GBK word; the address and the spoken label need
    // Unicode.
    std::u16string unicode = ToUnicode(lexicon, word);
    std::u16string html = u"<span class='word'>" + ReadingHtml(lexicon, word, aids) + u"</span>&nbsp;&nbsp;" +
                          PictureLink(u"app:speakword?" + PercentEncode(unicode), kSpeakerPicture, u"Speak " + unicode) + u"&nbsp;&nbsp;" +
                          HskBadge(lexicon, word) + Entries(lexicon, word, tag, aids);
    // Definitions are escaped, so a break written in the dictionary text is not counted here.
    // Eight breaks stay as they are; with nine, all of them become spaces.
    if (Occurrences(html, u"<br/>") > kMostLines) html = ReplaceAll(std::move(html), u"<br/>", u" ");
    // Must come after the flattening, or the break under the badge would be lost with the others.
    return ReplaceAll(std::move(html), u"<bp/>", u"<br/>");
}

std::u16string WordPopupHtml(CLexicon& lexicon, std::u16string_view id, const std::string& word, const std::string& tag,
                             const ReadingAids& aids) {
    // Both sets are read anew for each box, so it shows marks changed since the last one.
    bool toLearn = lexicon.learner.lists.toLearnWords.contains(word);
    bool known = lexicon.learner.lists.knownWords.contains(word);
    return WordEntryHtml(lexicon, word, tag, aids) +
           u"<p/><span style='background-color:#D3D3D3; color:#05569D; font-size:14px'>" +
           ReviewRadio(u"nomark", id, 0, !toLearn && !known, u"No") + u"&nbsp;" +
           ReviewRadio(u"tolearn", id, 1, toLearn, u"To Learn") + u"&nbsp;" +
           ReviewRadio(u"known", id, 2, known, u"Known") + u"</span>";
}

bool ShowWordPopup(PageDocument& page, CLexicon& lexicon, std::u16string_view id, const std::string& word,
                   const std::string& tag, bool show, const ReadingAids& aids) {
    std::u16string box = u"popup" + std::u16string(id);
    if (!show) {
        page.SetInnerHtml(box, u"");
        return false;
    }
    // The content goes in before the page is asked to place the box.
    page.SetInnerHtml(box, WordPopupHtml(lexicon, id, word, tag, aids));
    page.PlacePopup(id);
    return true;
}

}  // namespace study
