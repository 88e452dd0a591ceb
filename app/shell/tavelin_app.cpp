#include "app/shell/tavelin_app.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <iostream>

#include "app/shell/interface_language.h"
#include "app/shell/tavelin_dlg.h"
#include "app/shell/study_file.h"
#include "lexicon/reporter.h"
#include "platform/desktop_scheme.h"
#include "platform/program_folders.h"

namespace {

std::filesystem::path toPath(const QString& folder) { return std::filesystem::path(folder.toStdU16String()); }

QString fromPath(const std::filesystem::path& folder) { return QString::fromStdU16String(folder.u16string()); }

const QCommandLineOption kDataOption(QStringLiteral("data"),
                                     QStringLiteral("Read data/ in DIR (also TAVELIN_DATA); else the first of: beside "
                                                    "the program, ../share/tavelin from it, the XDG data folders."),
                                     QStringLiteral("DIR"));

void describeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVELIN_VERSION));
    // Qt's own options are written with one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tavelin, a reading aid for learners of Chinese: studies the text of each FILE (UTF-8), "
                       "shown with its words, pinyin, dictionary entries and translation."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kDataOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Texts to study, one after another."),
                                 QStringLiteral("[FILE...]"));
}

// The unknown options that are not the window system's, which it takes out
// of the command line when it starts.
QStringList notWindowSystemOptions(const QStringList& names) {
    static const QStringList kWindowSystem{
        "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet",
        "widgetcount"};
    QStringList others;
    for (const QString& name : names)
        if (!kWindowSystem.contains(name)) others << name;
    return others;
}

int reportBadCommandLine(const QString& error) {
    std::cerr << "tavelin: " << error.toStdString() << "\nTry 'tavelin --help' for more information.\n";
    return 2;
}

// The folder whose data/ is read; the program's own folder when none is found,
// so that the loading window names what is missing.
QString dataHome(const QString& programFolder, const QString& chosen) {
    const auto home = platform::FindDataHome(toPath(programFolder), toPath(chosen));
    return home ? fromPath(*home) : programFolder;
}

}  // namespace

std::optional<int> CTavelinApp::AnswerWithoutWindow(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Errors in the window system's options wait until it has taken them out.
    if (!parser.parse(arguments)) {
        const QStringList unknown = notWindowSystemOptions(parser.unknownOptionNames());
        if (!unknown.isEmpty()) return reportBadCommandLine("Unknown option '" + unknown.join("', '") + "'.");
        if (parser.unknownOptionNames().isEmpty()) return reportBadCommandLine(parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot name the program.
        std::cout << parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tavelin")).toStdString();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::cout << "tavelin " TAVELIN_VERSION "\n";
        return 0;
    }
    return std::nullopt;
}

CTavelinApp::CTavelinApp(int& argc, char** argv) : QApplication(argc, argv) {
    // Only Qt's own storage (the browser profile) uses these names; the
    // settings store names its location itself.
    setOrganizationName(QStringLiteral("Ostrel"));
    setApplicationName(QStringLiteral("Tavelin"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/tavelin.png")));
    // Ties the windows to the installed menu entry (its icon, under Wayland).
    setDesktopFileName(QStringLiteral("org.ostrel.Tavelin"));
    InstallInterfaceLanguage(interfaceLanguage_, QLocale::system());
    lexicon::setReporter(&reporter_);
    platform::PassSchemeToPages(palette());
}

CTavelinApp::~CTavelinApp() { lexicon::setReporter(nullptr); }

int CTavelinApp::InitInstance() {
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(arguments())) return reportBadCommandLine(parser.errorText());
    // Taken before the working folder changes.
    QStringList studyFiles;
    for (const QString& file : parser.positionalArguments()) studyFiles << QFileInfo(file).absoluteFilePath();
    // data/ and the engines' model files are opened by relative paths.
    const QString programFolder = applicationDirPath();
    const QString home = dataHome(programFolder, parser.value(kDataOption));
    if (!QDir::setCurrent(home)) {
        std::cerr << "tavelin: cannot open the data folder " << home.toStdString() << '\n';
        return 2;
    }
    InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), &schemes_);

    CTavelinDlg dialog(toPath(programFolder),
                       toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    mainWindow_ = &dialog;
    // The files are studied once the loading window has closed and the main window runs.
    if (studyFiles.isEmpty())
        dialog.DoModal();
    else
        dialog.DoModal([&dialog, studyFiles] { StudyFiles(dialog, studyFiles); });
    mainWindow_ = nullptr;
    return 0;
}
