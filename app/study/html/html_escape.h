// Putting outside text (studied words, definitions, translations, web text)
// into the pages: every piece of it goes through one of these for the place
// it lands in, so it is shown as text and never read as markup or script.
#pragma once

#include <string>
#include <string_view>

namespace study {

// For HTML text and attribute values (either quote style): & < > " ' become entities.
std::u16string EscapeHtml(std::u16string_view text);

// The inside of a JavaScript string or template literal. Quotes, backticks,
// backslashes, & < > and line breaks become \uXXXX escapes, so the result is
// also inert inside an HTML attribute and cannot close a <script> element.
std::u16string EscapeJsString(std::u16string_view text);

// A JavaScript string literal in double quotes.
std::u16string JsStringLiteral(std::u16string_view text);

// The text as UTF-8 with every byte outside A-Z a-z 0-9 - _ . ~ written as
// %XX, for the argument of an "app:" address; the page hook decodes it once.
std::u16string PercentEncode(std::u16string_view text);

}  // namespace study
