/*
 * Turns text into the form needed by one of three targets: HTML, a JavaScript literal or an "app:"
 * address. The first two walk UTF-16 units in a single pass, so characters they write are not
 * escaped again; the address form goes through UTF-8 bytes first. The script and address forms
 * share one table of hexadecimal digits.
 */
#include "app/study/html/html_escape.h"

#include "lexicon/utf8.h"

namespace study {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

void AppendUnicodeEscape(std::u16string& out, char16_t unit) {
    out += u"\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

bool NeedsJsEscape(char16_t unit) {
    switch (unit) {
    case u'"': case u'\'': case u'\\': case u'&': case u'<': case u'>': case u'`':
    case u'\u2028': case u'\u2029':
        return true;
    default:
        return unit < 0x20 || unit == 0x7F;
    }
}

bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

}  // namespace

std::u16string EscapeHtml(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        switch (unit) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&#39;"; break;
        default: out += unit;
        }
    }
    return out;
}

std::u16string EscapeJsString(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        if (NeedsJsEscape(unit))
            AppendUnicodeEscape(out, unit);
        else
            out += unit;
    }
    return out;
}

std::u16string JsStringLiteral(std::u16string_view text) { return u"\"" + EscapeJsString(text) + u"\""; }

std::u16string PercentEncode(std::u16string_view text) {
    std::u16string out;
    // The byte must be unsigned: for 学 the bytes E5 AD A6 give %E5%AD%A6, and a negative value
    // would index outside the digit table.
    for (unsigned char byte : lexicon::utf16ToUtf8(text)) {
        if (IsUnreserved(byte)) {
            out += static_cast<char16_t>(byte);
        } else {
            out += u'%';
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        }
    }
    return out;
}

}  // namespace study
