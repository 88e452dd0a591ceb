// The browser tab's own first page, built into the program: what the program
// does, a sample text to study, the texts studied lately and the favourites.
// Titles, names and addresses come from the learner's files and the web, so
// every one is escaped; only web and file addresses become links.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/browser/core/favourites.h"
#include "app/study/html/app_address.h"

namespace browser {

inline constexpr std::u16string_view kStartPageAddress = u"res://tavelin.exe/start.html";

struct RecentTextLink {
    std::string id;
    std::u16string title;
};

struct StartPageContent {
    std::vector<RecentTextLink> recentTexts;  // the latest first
    std::vector<FavouriteEntry> favourites;
};

std::u16string_view SampleText();

std::u16string StartPageHtml(const StartPageContent& content);

// The start page's own links: "studySample" and "openRecent" with a text's id.
struct StudySampleVerb {};
struct OpenRecentVerb {
    std::string id;
};
using StartPageVerb = std::variant<std::monostate, StudySampleVerb, OpenRecentVerb>;
StartPageVerb ParseStartPageVerb(const study::AppAddress& address);

}  // namespace browser
