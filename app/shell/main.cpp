#include <QCoreApplication>

#include "app/shell/tavelin_app.h"
#include "app/shell/url_schemes.h"

int main(int argc, char** argv) {
    // --help and --version need no display, so they are answered before the window system starts.
    if (const std::optional<int> status = CTavelinApp::AnswerWithoutWindow(argc, argv)) return *status;
    RegisterUrlSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CTavelinApp app(argc, argv);
    return app.InitInstance();
}
