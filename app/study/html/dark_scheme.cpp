#include "app/study/html/dark_scheme.h"

#include <array>
#include <string_view>

namespace study {

namespace {

enum class Use { Text, Background, Border };

struct Twin {
    Use use;
    std::u16string_view light;
    std::u16string_view dark;
};

// Dark twins keep hue and reach at least 4.5:1 against the page (#1E1E1E).
constexpr std::array<Twin, 26> kTwins{{
    {Use::Text, u"0066FF", u"6AA8FF"},      // nouns
    {Use::Text, u"FF0000", u"FF6B6B"},      // verbs, HSK1
    {Use::Text, u"339933", u"6CCF6C"},      // adjectives and adverbs
    {Use::Text, u"000000", u"E6E6E6"},      // other words, plain text
    {Use::Text, u"802A2A", u"E08A8A"},      // HSK2
    {Use::Text, u"3D9140", u"7BD17E"},      // HSK4
    {Use::Text, u"0000FF", u"8C9EFF"},      // HSK5, pop-up word
    {Use::Text, u"A020F0", u"D08CFF"},      // HSK6, pinyin
    {Use::Text, u"05569D", u"6FB3F0"},      // example sentences, mark buttons
    {Use::Background, u"0066FF", u"6AA8FF"},  // the legend shows the words' colours
    {Use::Background, u"FF0000", u"FF6B6B"},
    {Use::Background, u"339933", u"6CCF6C"},
    {Use::Background, u"000000", u"E6E6E6"},
    {Use::Background, u"FFFFFF", u"1E1E1E"},  // the page itself
    {Use::Background, u"E8E8E8", u"2D2D2D"},  // a sentence's first clause
    {Use::Background, u"F5DEB3", u"4A3F2A"},  // analysis box, chosen clause
    {Use::Background, u"F0F9FB", u"22303A"},  // pop-up
    {Use::Background, u"D3D3D3", u"3A3A3A"},  // mark buttons
    {Use::Background, u"F0FFFF", u"1F3333"},  // HSK and Review heads
    {Use::Background, u"FAEBD7", u"3D3428"},  // Review answer box
    {Use::Background, u"FFFF00", u"5C5200"},  // phrase under the pointer
    {Use::Border, u"FFFFFF", u"1E1E1E"},      // unchosen clause: no visible frame
    {Use::Border, u"000000", u"E6E6E6"},
    {Use::Border, u"B0171F", u"FF5C6C"},      // chosen clause
    {Use::Border, u"082E54", u"5B9BD5"},      // analysis box and heads
    {Use::Border, u"004080", u"5B9BD5"},      // pop-up
}};

constexpr std::array<std::u16string_view, 3> kProperties{u"color", u"background", u"border-color"};
constexpr std::array<std::u16string_view, 3> kTwinGroups{u"color", u"background", u"border"};

// The ways the pages write a colour of each use into a style attribute.
std::u16string Selectors(const Twin& twin) {
    std::u16string hex(twin.light);
    std::array<std::u16string_view, 4> prefixes;
    switch (twin.use) {
        case Use::Text: prefixes = {u"color: #", u"color:#", u"", u""}; break;
        case Use::Background: prefixes = {u"background: #", u"background:#", u"background-color: #", u"background-color:#"}; break;
        case Use::Border: prefixes = {u"solid #", u"", u"", u""}; break;
    }
    std::u16string selectors;
    for (std::u16string_view prefix : prefixes) {
        if (prefix.empty()) continue;
        if (!selectors.empty()) selectors += u", ";
        selectors += u"[style*='" + std::u16string(prefix) + hex + u"' i]";
    }
    return selectors;
}

}  // namespace

std::u16string DarkSchemeRules() {
    std::u16string rules;
    for (const Twin& twin : kTwins)
        rules += u"  " + Selectors(twin) + u" { " + std::u16string(kProperties[std::size_t(twin.use)]) + u": #" +
                 std::u16string(twin.dark) + u" !important; }\n";
    return rules;
}

std::u16string DarkSchemeTwins() {
    std::u16string twins = u"{";
    for (std::size_t group = 0; group < kTwinGroups.size(); ++group) {
        twins += (group ? u", " : u"") + std::u16string(kTwinGroups[group]) + u": {";
        bool first = true;
        for (const Twin& twin : kTwins) {
            if (std::size_t(twin.use) != group) continue;
            twins += (first ? u"'" : u", '") + std::u16string(twin.light) + u"': '#" + std::u16string(twin.dark) + u"'";
            first = false;
        }
        twins += u"}";
    }
    return twins + u"}";
}

}  // namespace study
