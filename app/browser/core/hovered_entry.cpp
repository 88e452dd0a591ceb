#include "app/browser/core/hovered_entry.h"

#include "app/study/dictionary_gloss.h"
#include "app/study/html/page_template.h"
#include "app/study/html/word_popup.h"
#include "lexicon/character_maps.h"

namespace browser {

namespace {

struct InlineLook {
    std::u16string_view spanClass;
    std::u16string_view size;
    std::u16string_view colour;
};

constexpr InlineLook kLooks[] = {
    {u"word", u"24px", u"0000FF"},
    {u"pinyin", u"24px", u"A020F0"},
    {u"english", u"18px", u"000000"},
};

// A character without a GBK code cannot be part of a dictionary word (the
// conversion would end before it and find a shorter word).
std::optional<std::string> GbkOf(const study::CLexicon& lexicon, std::u16string_view text) {
    std::string gbk = lexicon::unicodeToGbk(lexicon.maps, text);
    if (gbk.empty() || lexicon::gbkToUnicode(lexicon.maps, gbk) != text) return std::nullopt;
    return gbk;
}

}  // namespace

std::optional<HoveredEntry> HoveredEntryFor(study::CLexicon& lexicon, const HoveredText& hovered) {
    std::optional<WordSpan> span = LongestWordAround(hovered, [&lexicon](std::u16string_view piece) {
        std::optional<std::string> gbk = GbkOf(lexicon, piece);
        std::string gloss, tag;
        return gbk && study::GlossOf(lexicon, *gbk, gloss, tag);
    });
    if (!span) return std::nullopt;
    std::u16string word = hovered.text.substr(span->start, span->length);
    // A page served as XML knows no named entities but its five own.
    std::u16string html = study::ReplaceAll(InlineStyled(study::WordEntryHtml(lexicon, *GbkOf(lexicon, word), "")),
                                            u"&nbsp;", u"&#160;");
    return HoveredEntry{std::move(word), std::move(html)};
}

std::u16string InlineStyled(std::u16string entryHtml) {
    for (const InlineLook& look : kLooks) {
        entryHtml = study::ReplaceAll(std::move(entryHtml), u"<span class='" + std::u16string(look.spanClass) + u"'>",
                                      u"<span style='font-size:" + std::u16string(look.size) + u";color:#" +
                                          std::u16string(look.colour) + u" '>");
    }
    return entryHtml;
}

}  // namespace browser
