#include "app/shell/tavelin_app.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QWebEngineProfile>

#include "app/shell/tavelin_dlg.h"
#include "app/shell/study_file.h"
#include "lexicon/reporter.h"
#include "platform/desktop_scheme.h"

namespace {

std::filesystem::path toPath(const QString& folder) { return std::filesystem::path(folder.toStdU16String()); }

}  // namespace

CTavelinApp::CTavelinApp(int& argc, char** argv) : QApplication(argc, argv) {
    // Only Qt's own storage (the browser profile) uses these names; the
    // settings store names its location itself.
    setOrganizationName(QStringLiteral("Ostrel"));
    setApplicationName(QStringLiteral("Tavelin"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/tavelin.png")));
    lexicon::setReporter(&reporter_);
    platform::PassSchemeToPages(palette());
}

CTavelinApp::~CTavelinApp() { lexicon::setReporter(nullptr); }

int CTavelinApp::InitInstance() {
    const QString studyFile = StudyFileArgument(arguments());
    // data/ and the engines' model files are opened by relative paths.
    const QString programFolder = applicationDirPath();
    QDir::setCurrent(programFolder);
    InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), &schemes_);

    CTavelinDlg dialog(toPath(programFolder),
                       toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    mainWindow_ = &dialog;
    // The file is studied once the loading window has closed and the main window runs.
    if (studyFile.isEmpty())
        dialog.DoModal();
    else
        dialog.DoModal([&dialog, studyFile] { StudyFile(dialog, studyFile); });
    mainWindow_ = nullptr;
    return 0;
}
