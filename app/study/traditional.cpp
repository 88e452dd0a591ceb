/*
 * Walks the text once by UTF-16 unit and builds three strings side by side: simplified, original
 * and display. ReplacementOf decides for each unit whether the maps give another form. A replaced
 * character adds a bracketed form and a red span to the display, so display positions run ahead of
 * the other two.
 */
#include "app/study/traditional.h"

#include "lexicon/gbk_codes.h"

namespace study {

namespace {

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The simplified form of a character from the traditional region, or 0.
char16_t ReplacementOf(const lexicon::CharacterMaps& maps, char16_t c) {
    // Printable ASCII is passed over without a map search.
    if (c >= 0x20 && c <= 0x7E) return 0;
    auto code = maps.unicodeToGbkMap.find(c);
    if (code == maps.unicodeToGbkMap.end() || !lexicon::isTraditionalCode(code->second)) return 0;
    auto simplified = lexicon::simplifiedOf(maps, c);
    // An entry that maps a character to itself is no replacement and must not produce a red span.
    return simplified && *simplified != c ? *simplified : 0;
}

}  // namespace

TraditionalConversion ConvertTraditional(const lexicon::CharacterMaps& maps, std::u16string_view text) {
    TraditionalConversion out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // The CR of a CR LF pair is skipped and the LF that follows writes the single break.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        if (c == u'\r' || c == u'\n') {
            out.simplified.push_back(u'\n');
            out.original.push_back(u'\n');
            out.display.push_back(u'\n');
        } else if (char16_t simplified = ReplacementOf(maps, c)) {
            out.display.push_back(c);
            // The size is taken after the character itself is added, so it is the index of the
            // opening bracket.
            out.redSpans.push_back({out.display.size(), 3});
            out.display += {u'(', simplified, u')'};
            out.simplified.push_back(simplified);
            out.original.push_back(c);
        } else {
            out.display.push_back(c);
            if (c == u'\t' || !IsControl(c)) {
                out.simplified.push_back(c);
                out.original.push_back(c);
            }
        }
    }
    // The notice replaces the whole display, while the simplified and original texts keep their
    // content.
    if (out.redSpans.empty()) out.display = kNoTraditionalFound;
    return out;
}

}  // namespace study
