// The maker's web pages that the program links to.
#pragma once

inline constexpr const char* kMakerSiteAddress = "https://tavelin.ostrel.org/";
inline constexpr const char* kHelpPageAddress = "https://tavelin.ostrel.org/help.html";
inline constexpr const char* kTtsPageAddress = "https://tavelin.ostrel.org/TTS.html";
