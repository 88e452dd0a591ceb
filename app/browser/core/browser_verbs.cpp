#include "app/browser/core/browser_verbs.h"

namespace browser {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// At most the longest spoken text, without cutting a character in two.
std::u16string SpokenPart(const std::u16string& text) {
    if (text.size() <= kLongestSpokenText) return text;
    std::size_t length = kLongestSpokenText;
    if (IsHighSurrogate(text[length - 1])) --length;
    return text.substr(0, length);
}

}  // namespace

BrowserVerb ParseBrowserVerb(const study::AppAddress& address) {
    if (address.verb == u"lookup") return LookupVerb{ParseLookupArgument(address.argument)};
    if (address.verb == u"speakword" && !address.argument.empty()) return SpeakVerb{SpokenPart(address.argument)};
    return {};
}

}  // namespace browser
