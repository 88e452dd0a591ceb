#include "app/browser/core/hovered_entry.h"

#include "app/study/dictionary_gloss.h"
#include "app/study/segment_clause.h"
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

bool IsDictionaryWord(study::CLexicon& lexicon, std::u16string_view piece) {
    std::optional<std::string> gbk = GbkOf(lexicon, piece);
    std::string gloss, tag;
    return gbk && study::GlossOf(lexicon, *gbk, gloss, tag);
}

// Traditional characters read as simplified, one for one, so that positions stay.
HoveredText Simplified(const study::CLexicon& lexicon, const HoveredText& hovered) {
    HoveredText simplified = hovered;
    for (char16_t& unit : simplified.text)
        if (auto found = lexicon.maps.traditionalToSimplifiedMap.find(unit);
            found != lexicon.maps.traditionalToSimplifiedMap.end())
            unit = found->second;
    return simplified;
}

// The word of the study's segmentation of the context that holds the hovered
// character, when it is a dictionary word of two characters or more.
std::optional<WordSpan> SegmentedWordAround(study::CLexicon& lexicon, const HoveredText& hovered) {
    std::size_t start = 0;
    for (const study::StudyWord& word :
         study::MergeAndSplit(lexicon, study::Tokenise(study::SegmentText(lexicon, hovered.text)))) {
        std::size_t length = lexicon::gbkToUnicode(lexicon.maps, word.word).size();
        if (hovered.position < start + length) {
            std::u16string_view piece = std::u16string_view(hovered.text).substr(start, length);
            if (length >= 2 && start + length <= hovered.text.size() && IsDictionaryWord(lexicon, piece))
                return WordSpan{start, length};
            return std::nullopt;
        }
        start += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<HoveredEntry> HoveredEntryFor(study::CLexicon& lexicon, const HoveredText& shown,
                                            const study::ReadingAids& aids) {
    HoveredText hovered = Simplified(lexicon, shown);
    std::optional<WordSpan> span =
        LongestWordAround(hovered, [&lexicon](std::u16string_view piece) { return IsDictionaryWord(lexicon, piece); });
    if (!span) return std::nullopt;
    // The longest word wins while it holds the segmentation's word (中华人民共和国
    // around 中华); one that cuts across it gives way (年前 across 今年).
    if (std::optional<WordSpan> segmented = SegmentedWordAround(lexicon, hovered);
        segmented && (segmented->start < span->start || segmented->start + segmented->length > span->start + span->length))
        span = segmented;
    std::u16string word = hovered.text.substr(span->start, span->length);
    // A page served as XML knows no named entities but its five own.
    std::u16string html = study::ReplaceAll(InlineStyled(study::WordEntryHtml(lexicon, *GbkOf(lexicon, word), "", aids)),
                                            u"&nbsp;", u"&#160;");
    return HoveredEntry{std::move(word), std::move(html), hovered.position - span->start,
                        span->start + span->length - 1 - hovered.position};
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
