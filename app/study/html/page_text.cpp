/*
 * Converts the lexicon's GBK text to Unicode and writes the small HTML fragments for words, pop-up
 * boxes and picture links. Ids and labels are escaped here, so callers pass them raw; escaping
 * them beforehand would show entities to the reader.
 */
#include "app/study/html/page_text.h"

#include "app/study/html/html_escape.h"
#include "lexicon/character_maps.h"
#include "lexicon/tone_pinyin.h"

namespace study {

std::u16string Decimal(std::int64_t number) {
    std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string ToUnicode(const CLexicon& lexicon, std::string_view gbk) {
    return lexicon::gbkToUnicode(lexicon.maps, gbk);
}

std::u16string DefinitionsText(const CLexicon& lexicon, std::string_view gbk) {
    // The tone marks are set while the text is still GBK, because the converter works on GBK
    // bytes.
    return ToUnicode(lexicon, lexicon::toneMarksInBrackets(gbk));
}

std::u16string HtmlText(const CLexicon& lexicon, std::string_view gbk) { return EscapeHtml(ToUnicode(lexicon, gbk)); }

std::u16string WordSpanAttributes(std::u16string_view id, std::u16string_view word) {
    std::u16string quotedId = JsStringLiteral(id);
    return u" id='k" + EscapeHtml(id) + u"' onclick='lookup(" + quotedId + u")' onmouseout='closePopup(" + quotedId +
           u")' ondblclick='fullSearch(" + JsStringLiteral(word) + u")' role='button' tabindex='0' aria-label='" +
           EscapeHtml(word) + u"'";
}

std::u16string BareWordAttributes(std::u16string_view id, std::u16string_view word) {
    return u" id='k" + EscapeHtml(id) + u"' role='button' tabindex='0' aria-label='" + EscapeHtml(word) + u"'";
}

std::u16string EmptyPopup(std::u16string_view id) {
    return u"<span class='dicitionary' id='popup" + EscapeHtml(id) + u"' onmouseout='closePopup2(" +
           JsStringLiteral(id) + u")'></span>";
}

std::u16string PictureLink(std::u16string_view address, std::u16string_view picture, std::u16string_view label,
                           PictureLoad load) {
    std::u16string name = EscapeHtml(label);
    return u"<a href='" + EscapeHtml(address) + u"' role='button' aria-label='" + name + u"' title='" + name +
           u"'><img src='" + EscapeHtml(picture) + u"' width='16' height='16' border='0' alt='" + name + u"'" +
           (load == PictureLoad::WhenShown ? u" loading='lazy'" : u"") + u" /></a>";
}

}  // namespace study
