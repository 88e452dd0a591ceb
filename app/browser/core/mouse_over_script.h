// What the mouse-over dictionary adds to a visited page: three hidden
// elements at the beginning of the body (the pop-up, the character looked up
// last, the switch), a style rule for the head and the script for the body.
#pragma once

#include <string>
#include <string_view>

namespace browser {

inline constexpr std::u16string_view kPopupId = u"tavelin_popup";
inline constexpr std::u16string_view kWordId = u"tavelin_word";
inline constexpr std::u16string_view kSwitchId = u"tavelin_on";

std::u16string PopupElementsHtml();

std::u16string PopupStyleRule();

// tavelin_fm, the mouse-move handler: for the character under the pointer it
// navigates to "app:lookup?" + a + "__" + b + "__" + c (up to ten characters
// before it, the character, up to ten after it, each percent-encoded; at most
// one lookup every 60 ms, for the character where a fast pointer stops); the
// program answers by filling the pop-up and calling tavelin_sp, which shows
// it below or above the character. tavelin_ae attaches the handler to the body.
// Lines joined by CR LF, with the two fragments of the fragment resource in place.
std::u16string DictionaryScript();

// The fragment resource split at "<!--break-->": the test whether the pointer
// is inside the pop-up, and the placing of the pop-up.
struct ScriptFragments {
    std::u16string insidePopup;
    std::u16string placePopup;
};
ScriptFragments SplitFragments(std::u16string_view resource);

}  // namespace browser
