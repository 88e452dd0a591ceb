// Light or dark: the desktop's palette decides, for the widgets and the pages.
#pragma once

class QPalette;

namespace platform {

// A window darker than its text.
bool IsDarkPalette(const QPalette& palette);

// Pages see the palette's scheme as prefers-color-scheme. The web engine reads
// it once, when it starts: call this before the first page is made.
void PassSchemeToPages(const QPalette& palette);

}  // namespace platform
