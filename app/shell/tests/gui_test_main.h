// main() for the widget tests: WebEngine needs its schemes registered and its
// flags set before the application exists, and root needs the sandbox off.
#pragma once

#include <QApplication>
#include <QTest>
#include <unistd.h>

#include "app/shell/url_schemes.h"
#include "dark_palette.h"

// Everything a test process does before it makes its QApplication.
inline void PrepareGuiTestProcess() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    RegisterUrlSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

#define TAVELIN_GUI_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {              \
        PrepareGuiTestProcess();                   \
        QApplication app(argc, argv);              \
        /* Pictures of the dark desktop. */        \
        if (qEnvironmentVariableIsSet("TAVELIN_DARK")) MakeDesktopDark(app); \
        TestClass test;                            \
        return QTest::qExec(&test, argc, argv);    \
    }
