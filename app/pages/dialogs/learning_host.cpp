/*
 * Collects the learning pages' font settings; the values are positional, so their order must match
 * the fields of LearningFonts.
 */
#include "app/pages/dialogs/learning_host.h"

pages::LearningFonts LearningFontsFromSettings() {
    return {FontSettingCss("font_exa_cn"), FontSettingCss("font_exa_en"), FontSettingCss("font_hsk_cn"),
            FontSettingCss("font_rev_cn"), FontSettingCss("font_rev_en")};
}

pages::LearningFonts LearningHost::Fonts() { return LearningFontsFromSettings(); }
