/*
 * Carries out what the page hosts ask of the main window, turning their UTF-16 views into Qt
 * strings on the way. The views are copied first because the Qt conversion takes a whole string.
 */
#include "app/study/dialogs/main_window_host.h"

#include "app/shell/tavelin_dlg.h"
#include "platform/settings_store.h"
#include "platform/speech.h"

void SpeakInMainWindow(CTavelinDlg& mainWindow, std::u16string_view text) {
    platform::SpeakText(mainWindow.speech().voice.get(), QString::fromStdU16String(std::u16string(text)));
}

void ShowExamplesInMainWindow(CTavelinDlg& mainWindow, std::u16string_view word) {
    const QString text = QString::fromStdU16String(std::u16string(word));
    mainWindow.SetExamplesWord(text);
    mainWindow.ShowExamplesFor(text);
}

std::u16string FontSettingCss(const char* name) {
    return platform::FontPercent(QString::fromLatin1(name)).toStdU16String();
}
