#include "app/study/dialogs/study_host.h"

study::StudyFonts StudyFontsFromSettings() {
    return {FontSettingCss("font_beg_cn"), FontSettingCss("font_beg_en"), FontSettingCss("font_adv_cn")};
}

study::StudyFonts StudyHost::Fonts() { return StudyFontsFromSettings(); }
