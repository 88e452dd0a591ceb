/*
 * Builds the tab's first page as one string, appended in document order, and reads the page's own
 * links back into typed verbs. StartPageHtml starts from kHead, which leaves body and main open,
 * adds the fixed text and the two lists, and closes what is still open at the end.
 * AppendRecentTexts writes each text's id into an app:openRecent link, and ParseStartPageVerb
 * recovers the id when such a link is followed, so the verb names and the form of the id must
 * agree on both sides. Nothing is kept between calls.
 */
#include "app/browser/core/start_page.h"

#include "app/study/html/html_escape.h"

namespace browser {

namespace {

using study::EscapeHtml;

// Every colour is a custom property, so the dark block replaces only the variables and the rules
// after it serve both schemes. A new rule should use the variables, or it will look the same in
// light and dark.
constexpr std::u16string_view kHead =
    u"<!DOCTYPE html><html><head><meta charset='utf-8'><title>Tavelin</title>"
    u"<meta name='color-scheme' content='light dark'><style>"
    u":root { color-scheme: light dark; --bg: #FFFFFF; --fg: #1F2328; --muted: #59636E; --card: #F3F6F9;"
    u" --line: #D6DDE3; --accent: #05569D; --on-accent: #FFFFFF; }"
    u"@media (prefers-color-scheme: dark) { :root { --bg: #1E1E1E; --fg: #E6E6E6; --muted: #A3ABB3;"
    u" --card: #2A2D31; --line: #3D434A; --accent: #6AA8FF; --on-accent: #10161D; } }"
    u"body { margin: 0; background: var(--bg); color: var(--fg); font-family: sans-serif; font-size: 16px;"
    u" line-height: 1.5; }"
    u"main { max-width: 880px; margin: 0 auto; padding: 16px 32px 32px; }"
    u"h1 { font-size: 28px; margin: 0 0 4px; color: var(--accent); }"
    u"h2 { font-size: 19px; margin: 22px 0 8px; padding-bottom: 4px; border-bottom: 1px solid var(--line); }"
    u".lead { color: var(--muted); margin: 0 0 12px; }"
    u"ul { margin: 0; padding-left: 22px; }"
    u"li { margin: 3px 0; }"
    u"a { color: var(--accent); }"
    u".sample { background: var(--card); border: 1px solid var(--line); border-radius: 6px; padding: 14px 18px; }"
    u".sample p { font-size: 24px; line-height: 1.8; margin: 0 0 12px; }"
    u".button { display: inline-block; padding: 6px 16px; border-radius: 4px; background: var(--accent);"
    u" color: var(--on-accent); text-decoration: none; font-weight: bold; }"
    u".address { color: var(--muted); font-size: 13px; overflow-wrap: anywhere; }"
    u".empty { color: var(--muted); font-style: italic; }"
    u".lists { display: grid; grid-template-columns: repeat(auto-fit, minmax(280px, 1fr)); column-gap: 32px; }"
    u"kbd { border: 1px solid var(--line); border-radius: 3px; padding: 0 4px; background: var(--card);"
    u" font-size: 14px; }"
    u"</style></head><body><main>";

constexpr std::u16string_view kAbout =
    u"<h1>Tavelin</h1>"
    u"<p class='lead'>A reading aid for learners of Chinese: it reads web pages and your own texts with you, "
    u"offline.</p>"
    u"<ul>"
    u"<li>Point at a Chinese word on any page in this tab: a pop-up shows its pinyin, meaning and HSK level, "
    u"and its speaker says it. <kbd>Alt+N</kbd> and <kbd>Alt+P</kbd> step to the next and previous word.</li>"
    u"<li>Select a passage and press <b>Study</b> (<kbd>Ctrl+Enter</kbd>): the Beginner and Advanced tabs cut "
    u"it into words, explain each and translate every clause.</li>"
    u"<li>Paste any text on the <b>Text</b> tab to study it; <b>Examples</b>, <b>HSK</b> and <b>Review</b> "
    u"show sentences for a word, your HSK progress and the words to learn.</li>"
    u"</ul>";

// Goes into the page without escaping, so it must stay free of markup characters. SampleText hands
// out a view of it, valid for the whole run.
constexpr std::u16string_view kSample = u"我们明天去北京学习汉语。老师说，每天读一点中文，进步会很快。";

bool IsWebAddress(std::u16string_view address) {
    for (std::u16string_view scheme : {u"http://", u"https://", u"file://"}) {
        if (address.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) {
            char16_t unit = address[i];
            // Only the address is folded, so the schemes in the list must be written in lower
            // case.
            if (unit >= u'A' && unit <= u'Z') unit = char16_t(unit - u'A' + u'a');
            same = unit == scheme[i];
        }
        if (same) return true;
    }
    return false;
}

// Widens unit by unit without decoding, which is right for ASCII ids, the only ones
// ParseStartPageVerb accepts back.
std::u16string Latin1(std::string_view text) { return std::u16string(text.begin(), text.end()); }

void AppendRecentTexts(std::u16string& html, const std::vector<RecentTextLink>& texts) {
    html += u"<h2>Recent texts</h2>";
    // An empty list gives a hint and no ul, so the id 'recent' exists only when there is a text to
    // open.
    if (texts.empty()) {
        html += u"<p class='empty'>The texts you study are listed here.</p>";
        return;
    }
    html += u"<ul id='recent'>";
    // The id becomes part of an address and is percent-encoded, while the title is page text and
    // is HTML-escaped.
    for (const RecentTextLink& text : texts)
        html += u"<li><a href='app:openRecent?" + study::PercentEncode(Latin1(text.id)) + u"'>" +
                EscapeHtml(text.title) + u"</a></li>";
    html += u"</ul>";
}

void AppendFavourites(std::u16string& html, const std::vector<FavouriteEntry>& favourites) {
    html += u"<h2>Favourites</h2>";
    if (favourites.empty()) {
        html += u"<p class='empty'>Pages you add under <b>Favorites</b> (<kbd>Ctrl+D</kbd>) are listed here.</p>";
        return;
    }
    html += u"<ul id='favourites'>";
    for (const FavouriteEntry& entry : favourites) {
        // A nameless favourite shows its address instead. The text is escaped here once; escaping
        // it again below would show "&" as "&amp;".
        const std::u16string name = EscapeHtml(entry.name.empty() ? entry.address : entry.name);
        html += u"<li>";
        // The scheme is tested on the raw address, and the escaped form goes into the quoted
        // attribute. Any other address leaves the name as plain text that cannot be clicked.
        html += IsWebAddress(entry.address) ? u"<a href='" + EscapeHtml(entry.address) + u"'>" + name + u"</a>" : name;
        html += u"<div class='address'>" + EscapeHtml(entry.address) + u"</div></li>";
    }
    html += u"</ul>";
}

}  // namespace

std::u16string_view SampleText() { return kSample; }

std::u16string StartPageHtml(const StartPageContent& content) {
    std::u16string html(kHead);
    html += kAbout;
    html += u"<h2>Try it</h2><div class='sample'><p id='sample' lang='zh'>";
    html += kSample;
    html += u"</p><a class='button' id='study_sample' href='app:studySample'>Study this text</a></div>";
    // Each list gets a section of its own, so the grid can set them side by side or stack them in
    // a narrow window.
    html += u"<div class='lists'><section>";
    AppendRecentTexts(html, content.recentTexts);
    html += u"</section><section>";
    AppendFavourites(html, content.favourites);
    html += u"</section></div></main></body></html>";
    return html;
}

// Verbs are compared exactly, case included. Anything unknown, and openRecent without an id, gives
// std::monostate, the variant's first alternative.
StartPageVerb ParseStartPageVerb(const study::AppAddress& address) {
    if (address.verb == u"studySample") return StudySampleVerb{};
    if (address.verb == u"openRecent" && !address.argument.empty()) {
        std::string id;
        for (char16_t unit : address.argument) {
            // One unit beyond ASCII rejects the whole link. Narrowing would turn it into a
            // different id: 中 is 0x4E2D and would become 0x2D, a hyphen.
            if (unit > 0x7F) return {};
            id += char(unit);
        }
        return OpenRecentVerb{id};
    }
    return {};
}

}  // namespace browser
