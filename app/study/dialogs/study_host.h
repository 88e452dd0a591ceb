// What the study pages' verbs reach in the main window: the voice, the other
// study page and its tab, the Examples tab and the font settings.
#pragma once

#include "app/study/dialogs/main_window_host.h"
#include "app/study/html/study_verbs.h"

class CStudyHost : public CMainWindowHost<study::StudyPageHost> {
public:
    using CMainWindowHost::CMainWindowHost;

    void ShowBeginnerClause(std::int32_t clause) override;
    void ShowAdvancedClause(std::int32_t clause) override;
    study::StudyFonts Fonts() override;
};

// The study pages' font sizes from the settings.
study::StudyFonts StudyFontsFromSettings();
