// The maker's web pages that the program links to.
#pragma once

inline constexpr const char* kMakerSiteAddress = "https://tavelin.ostrel.org/";
inline constexpr const char* kHelpPageAddress = "https://tavelin.ostrel.org/help.html";
inline constexpr const char* kTtsPageAddress = "https://tavelin.ostrel.org/TTS.html";
// The browser tab's first page, and its home page until the user sets one.
inline constexpr const char* kStartPageAddress = "https://tavelin.ostrel.org/start.html";
