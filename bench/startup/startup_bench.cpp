// Start-up time: from starting a process to its main window being on screen
// with the loading window closed, with the program folder's real models.
// Runs the start five times as child processes and prints each and the median.
//   startup-bench            (run from anywhere; needs a display, e.g. xvfb-run -a)
// As in the tests, root runs WebEngine without its sandbox.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "app/shell/tavelin_dlg.h"
#include "app/shell/url_schemes.h"

namespace {

constexpr int kRuns = 5;
const char* const kChildFlag = "--child";

// What the program does up to its modal loop; messages go to standard error
// instead of boxes, so nothing waits for a click.
int startOnce(int argc, char** argv) {
    RegisterUrlSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    PageSchemeHandler schemes;
    InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), &schemes);
    QTemporaryDir scratch;  // a first start: no settings, empty learner lists
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    CTavelinDlg window(QCoreApplication::applicationDirPath().toStdString(),
                       (scratch.path() + "/Documents").toStdString());
    window.OnInitDialog();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 30000)) return 1;
    std::puts("ready");
    std::fflush(stdout);
    return 0;
}

double startChild(const QString& program) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QString::fromLatin1(kChildFlag)});
    while (child.waitForReadyRead(60000))
        if (child.readAll().contains("ready")) break;
    const double seconds = clock.nsecsElapsed() / 1e9;
    child.waitForFinished(60000);
    return child.exitCode() == 0 ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (argc > 1 && qstrcmp(argv[1], kChildFlag) == 0) return startOnce(argc, argv);
    QCoreApplication app(argc, argv);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const double seconds = startChild(QCoreApplication::applicationFilePath());
        if (seconds < 0) {
            std::fprintf(stderr, "start %d failed\n", run + 1);
            return 1;
        }
        std::printf("start %d: %.3f s\n", run + 1, seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("median start-up to main window ready: %.3f s (%d runs)\n", times[kRuns / 2], kRuns);
    return 0;
}
