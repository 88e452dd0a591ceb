// The "app:" addresses a visited page may reach. Visited pages are foreign
// code and can navigate to any address themselves, so only the mouse-over
// dictionary's two verbs are taken, with bounded arguments; every other
// address is cancelled without effect.
#pragma once

#include <string>
#include <variant>

#include "app/browser/core/hovered_word.h"
#include "app/study/html/app_address.h"

namespace browser {

// A longer text to speak is cut here.
inline constexpr std::size_t kLongestSpokenText = 300;

struct LookupVerb {
    HoveredText hovered;
};

struct SpeakVerb {
    std::u16string text;
};

using BrowserVerb = std::variant<std::monostate, LookupVerb, SpeakVerb>;

// "lookup" and "speakword" (with a text to speak); nothing for anything else.
BrowserVerb ParseBrowserVerb(const study::AppAddress& address);

}  // namespace browser
