// Reading a word back from a page element.
#pragma once

#include <string>
#include <string_view>

namespace pages {

// The text between the first ">" and the next "<" of the element's inner HTML
// (so without a keyword highlight around it), or all of it without a ">";
// character references become the characters they stand for.
std::u16string ElementWord(std::u16string_view innerHtml);

// &amp; &lt; &gt; &quot; &#39; &nbsp; and numeric references; others stay as written.
std::u16string DecodeCharacterReferences(std::u16string_view html);

}  // namespace pages
