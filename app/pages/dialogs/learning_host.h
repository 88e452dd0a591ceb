// What the learning pages' verbs reach in the main window: the voice, the
// Examples page and the font settings.
#pragma once

#include "app/pages/html/learning_pages.h"
#include "app/study/dialogs/main_window_host.h"

class CLearningHost : public CMainWindowHost<pages::LearningPageHost> {
public:
    using CMainWindowHost::CMainWindowHost;

    pages::LearningFonts Fonts() override;
};

// The learning pages' font sizes from the settings.
pages::LearningFonts LearningFontsFromSettings();
