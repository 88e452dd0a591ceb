// The application object: reads the command line, makes the folder holding
// data/ the working folder, routes the lexicon's messages to message boxes
// and runs the main window.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <optional>

#include "app/shell/url_schemes.h"
#include "platform/message_box.h"

class CTavelinDlg;

class CTavelinApp : public QApplication {
public:
    CTavelinApp(int& argc, char** argv);
    ~CTavelinApp() override;

    // --help and --version (printed on standard output, status 0) and a bad
    // command line (a message on standard error, status 2); nothing for a
    // command line that starts the program.
    static std::optional<int> AnswerWithoutWindow(int argc, char** argv);

    // The whole run: returns the exit code once the main window has closed,
    // or 2 after a message on standard error for a bad command line.
    int InitInstance();

    CTavelinDlg* mainWindow() const { return mainWindow_; }

private:
    QTranslator interfaceLanguage_;
    platform::MessageBoxReporter reporter_;
    PageSchemeHandler schemes_;
    CTavelinDlg* mainWindow_ = nullptr;
};
