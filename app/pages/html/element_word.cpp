/*
 * Gets a plain word back out of an element's inner HTML. ElementWord cuts out the text and hands
 * it to DecodeCharacterReferences, which copies it and swaps the references that Reference
 * recognises. One that cannot be decoded is kept as written, so odd input changes nothing instead
 * of failing.
 */
#include "app/pages/html/element_word.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace pages {

namespace {

constexpr std::array<std::pair<std::u16string_view, char16_t>, 6> kNamedReferences{{
    {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", u'\u00A0'}}};

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Takes the part after "#", so "x4E2D" gives 0x4E2D. The limit of seven digits, leading zeros
// included, keeps the value from overflowing 32 bits: seven hex digits reach at most 0xFFFFFFF.
// Zero, surrogates and values past the last code point give nothing.
std::optional<char32_t> NumericReference(std::u16string_view digits) {
    int base = 10;
    if (!digits.empty() && (digits[0] == u'x' || digits[0] == u'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 7) return std::nullopt;
    char32_t value = 0;
    for (char16_t unit : digits) {
        int digit = unit >= u'0' && unit <= u'9'                ? unit - u'0'
                    : base == 16 && unit >= u'a' && unit <= u'f' ? unit - u'a' + 10
                    : base == 16 && unit >= u'A' && unit <= u'F' ? unit - u'A' + 10
                                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    }
    if (value == 0 || value > kLastCodePoint || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

void AppendCodePoint(std::u16string& out, char32_t value) {
    if (value < 0x10000) {
        out += static_cast<char16_t>(value);
        return;
    }
    // Beyond 16 bits the value becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
    // gives 0xD83D and 0xDE00.
    value -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (value >> 10));
    out += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
}

// The character of the reference "&" name ";", or nothing for a name not known here.
std::optional<std::u16string> Reference(std::u16string_view name) {
    if (!name.empty() && name[0] == u'#') {
        std::optional<char32_t> value = NumericReference(name.substr(1));
        if (!value) return std::nullopt;
        std::u16string character;
        AppendCodePoint(character, *value);
        return character;
    }
    for (auto [known, character] : kNamedReferences)
        if (name == known) return std::u16string(1, character);
    return std::nullopt;
}

}  // namespace

std::u16string DecodeCharacterReferences(std::u16string_view html) {
    std::u16string out;
    std::size_t at = 0;
    while (at < html.size()) {
        std::size_t amp = html.find(u'&', at);
        if (amp == std::u16string_view::npos) break;
        out.append(html.substr(at, amp - at));
        std::size_t semicolon = html.find(u';', amp);
        std::optional<std::u16string> character =
            semicolon == std::u16string_view::npos ? std::nullopt : Reference(html.substr(amp + 1, semicolon - amp - 1));
        if (character) {
            out += *character;
            at = semicolon + 1;
        } else {
            // Only the "&" is written and the scan resumes right after it, so a later reference is
            // still found: "a&b&lt;" first tries the name "b&lt", then decodes "&lt;" and gives
            // "a&b<".
            out += u'&';
            at = amp + 1;
        }
    }
    out.append(html.substr(std::min(at, html.size())));
    return out;
}

std::u16string ElementWord(std::u16string_view innerHtml) {
    std::size_t open = innerHtml.find(u'>');
    if (open == std::u16string_view::npos) return DecodeCharacterReferences(innerHtml);
    std::u16string_view rest = innerHtml.substr(open + 1);
    // Cutting before decoding keeps a decoded "<" from ending the word early: "<b>A&lt;B</b>"
    // gives "A<B". Without a later "<" the slice runs to the end.
    return DecodeCharacterReferences(rest.substr(0, rest.find(u'<')));
}

}  // namespace pages
