#include <QCoreApplication>

#include "app/shell/tavelin_app.h"
#include "app/shell/url_schemes.h"

int main(int argc, char** argv) {
    // --help and --version need no display, so they are answered before the window system starts.
    if (const std::optional<int> status = CTavelinApp::AnswerWithoutWindow(argc, argv)) return *status;
    RegisterUrlSchemes();
    // Without it the web engine gives a screen reader on Linux nothing of the
    // pages (the words, the clause buttons); it costs nothing while none runs.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CTavelinApp app(argc, argv);
    return app.InitInstance();
}
