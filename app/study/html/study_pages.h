// What the study pages are written from: the clause list of the last study
// run, and the font sizes and reading aids the settings give the pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/study/clause.h"
#include "app/study/html/reading_aids.h"

namespace study {

using ClauseList = std::vector<std::unique_ptr<CClause>>;

// CSS font sizes such as "100%".
struct StudyFonts {
    std::u16string beginnerChinese = u"100%";  // "font_beg_cn"
    std::u16string beginnerEnglish = u"100%";  // "font_beg_en"
    std::u16string advancedChinese = u"100%";  // "font_adv_cn"
    ReadingAids reading;                       // "pinyin_over", "tone_colours", "traditional_characters"
    bool translateAsRead = false;              // "translate_as_read": clauses translated as they come into view
};

// The program's pictures, served to the pages by the "res:" scheme.
inline constexpr std::u16string_view kSpeakerPicture = u"res://Tavelin.exe/#2000";
inline constexpr std::u16string_view kAdvancedPicture = u"res://Tavelin.exe/#2003";
inline constexpr std::u16string_view kTranslatePicture = u"res://Tavelin.exe/#2004";

}  // namespace study
