// The application object: makes the program's folder the working folder,
// routes the lexicon's messages to message boxes and runs the main window.
#pragma once

#include <QApplication>

#include "app/shell/url_schemes.h"
#include "platform/message_box.h"

class CTavelinDlg;

class CTavelinApp : public QApplication {
public:
    CTavelinApp(int& argc, char** argv);
    ~CTavelinApp() override;

    // The whole run: returns the exit code once the main window has closed.
    int InitInstance();

    CTavelinDlg* mainWindow() const { return mainWindow_; }

private:
    platform::MessageBoxReporter reporter_;
    PageSchemeHandler schemes_;
    CTavelinDlg* mainWindow_ = nullptr;
};
