// What the study pages' verbs reach in the main window: the voice, the other
// study page and its tab, the Examples tab and the font settings.
#pragma once

#include "app/study/html/study_verbs.h"

class CTavelinDlg;

class CStudyHost : public study::StudyPageHost {
public:
    explicit CStudyHost(CTavelinDlg* mainWindow) : mainWindow_(mainWindow) {}

    void Speak(std::u16string_view text) override;
    void ShowBeginnerClause(std::int32_t clause) override;
    void ShowAdvancedClause(std::int32_t clause) override;
    void ShowExamples(std::u16string_view word) override;
    study::StudyFonts Fonts() override;

private:
    CTavelinDlg* mainWindow_;
};

// The study pages' font sizes from the settings.
study::StudyFonts StudyFontsFromSettings();
