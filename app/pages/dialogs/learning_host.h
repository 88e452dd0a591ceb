// What the learning pages' verbs reach in the main window: the voice, the
// Examples page and the font settings.
#pragma once

#include "app/pages/html/learning_pages.h"

class CTavelinDlg;

class CLearningHost : public pages::LearningPageHost {
public:
    explicit CLearningHost(CTavelinDlg* mainWindow) : mainWindow_(mainWindow) {}

    void Speak(std::u16string_view text) override;
    void ShowExamples(std::u16string_view word) override;
    pages::LearningFonts Fonts() override;

private:
    CTavelinDlg* mainWindow_;
};

// The learning pages' font sizes from the settings.
pages::LearningFonts LearningFontsFromSettings();
