#include <QCoreApplication>

#include "app/shell/tavelin_app.h"
#include "app/shell/url_schemes.h"

int main(int argc, char** argv) {
    RegisterUrlSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CTavelinApp app(argc, argv);
    return app.InitInstance();
}
