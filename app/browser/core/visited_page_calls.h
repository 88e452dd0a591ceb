// The scripts the program runs in a visited page's main world. Visited pages
// carry none of the program's bridge functions, so each call is complete in
// itself; every value goes in as a JavaScript string literal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace browser {

// Empties an existing pop-up (result {state: "present", on: whether the
// switch is on}), or inserts the
// elements at the beginning of the body, sets the body's height to "auto",
// appends the style rule to the head and the script to the body ({state:
// "inserted"}). A page that refuses gives {state: "failed", messages: [...]}.
std::u16string InjectionCall(std::u16string_view elements, std::u16string_view styleRule, std::u16string_view script);

// "called" after tavelin_ae ran, "missing" when the page never ran the
// appended script (its content security policy forbids inline scripts).
std::u16string AttachCall();

// The script run by the program itself, then tavelin_ae: "called".
std::u16string DefineAndAttachCall(std::u16string_view script);

// The switch's content: true when the switch was there.
std::u16string SwitchCall(std::u16string_view value);

// Hides the pop-up and forgets the hovered character, so that a copy of the
// page's selection holds only the page's own text. Result: true.
std::u16string HidePopupCall();

// Fills the pop-up and shows it, with the word (before and after: its
// characters on either side of the hovered one) highlighted, unless the
// pointer has moved on to another character since; an empty html hides the
// pop-up. Result: the messages of a failed write.
std::u16string LookupAnswerCall(std::u16string_view character, std::u16string_view html, std::size_t before = 0,
                                std::size_t after = 0);

// Moves the highlight to the next word (direction 1) or the previous one
// (-1) and looks it up. Result: the character stepped to, empty when none.
std::u16string StepCall(int direction);

}  // namespace browser
