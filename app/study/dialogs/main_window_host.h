// What every page's verbs reach in the main window alike: the voice and the
// Examples page. PageHost is the page family's host interface.
#pragma once

#include <string>
#include <string_view>

class CTavelinDlg;

// Returns when the text has been spoken.
void SpeakInMainWindow(CTavelinDlg& mainWindow, std::u16string_view text);
// The word's example sentences on the Examples page, brought to the front.
void ShowExamplesInMainWindow(CTavelinDlg& mainWindow, std::u16string_view word);

template <class PageHost>
class CMainWindowHost : public PageHost {
public:
    explicit CMainWindowHost(CTavelinDlg* mainWindow) : mainWindow_(mainWindow) {}

    void Speak(std::u16string_view text) override { SpeakInMainWindow(*mainWindow_, text); }
    void ShowExamples(std::u16string_view word) override { ShowExamplesInMainWindow(*mainWindow_, word); }

protected:
    CTavelinDlg* mainWindow_;
};

// A font size setting such as "font_beg_cn" as CSS ("100%").
std::u16string FontSettingCss(const char* name);
