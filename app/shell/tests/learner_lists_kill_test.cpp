// The program is killed with SIGKILL shortly after the learner's marks: what
// was marked more than a second before the kill is in the learner's file.
// The marking program is this test's own executable run as the program: the
// main window on a fixture folder, marking words through its Beginner page.
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>

#include "app/frame/page_dlg.h"
#include "app/frame/page_view.h"
#include "app/shell/tavelin_dlg.h"
#include "app/shell/url_schemes.h"
#include "gui_test_main.h"
#include "lexicon/character_maps.h"
#include "program_fixture.h"

namespace {

const char* const kMarkingMode = "--marking";
// Five words without an engine: each character is one.
const QString kStudyText = QStringLiteral("中文你好学");
constexpr int kMarks = 5;
constexpr int kMarkGapMilliseconds = 500;
constexpr int kKillAfterMilliseconds = 300;
// The saving waits one second; a loaded machine may run its timer a little late.
constexpr qint64 kAtMostLostMilliseconds = 1000 + 500;

// The program's part: studies the text, marks each word to-learn in turn and
// says so with the time of the mark, then runs until it is killed.
int RunMarking(const std::filesystem::path& root) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((root / "settings").string()));
    QDir::setCurrent(QString::fromStdString((root / "program").string()));
    PageSchemeHandler schemes;
    InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), &schemes);
    CTavelinDlg window(root / "program", root / "Documents");
    window.OnInitDialog();
    window.show();
    QWebEngineView* beginner = window.page(CTavelinDlg::TabBeginner)->browser();
    QSignalSpy loaded(beginner, &QWebEngineView::loadFinished);
    window.StudyText(kStudyText);
    if (!loaded.wait(20000)) return 2;
    const study::CClause& clause = *window.clauses().at(0);
    for (int i = 0; i < kMarks; ++i) {
        const std::string& word = clause.words.at(static_cast<std::size_t>(i));
        beginner->page()->runJavaScript(QStringLiteral("location.href='app:review?0-%1@1'").arg(i));
        const auto& toLearn = window.lexicon()->learner.lists.toLearnWords;
        for (int waited = 0; !toLearn.contains(word) && waited < 10000; waited += 5) QTest::qWait(5);
        std::printf("marked %s %lld\n", lexicon::gbkToUtf8(window.lexicon()->maps, word).c_str(),
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QTest::qWait(kMarkGapMilliseconds);
    }
    return window.exec();
}

QStringList SavedWords(const std::filesystem::path& file) {
    QFile list(QString::fromStdString(file.string()));
    if (!list.open(QIODevice::ReadOnly)) return {};
    QStringList words;
    for (QString line : QString::fromUtf8(list.readAll()).split(u'\n')) {
        if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        if (!line.trimmed().isEmpty()) words.append(line.trimmed());
    }
    return words;
}

}  // namespace

class LearnerListsKillTest : public QObject {
    Q_OBJECT

private slots:
    void marksOlderThanASecondOutliveAKill() {
        ProgramFixture fixture;
        const std::filesystem::path root = fixture.program().parent_path();
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(kMarkingMode), QString::fromStdString(root.string())});
        QVERIFY(program.waitForStarted());

        std::map<QString, qint64> marked;
        while (static_cast<int>(marked.size()) < kMarks) {
            if (!program.canReadLine() && !program.waitForReadyRead(30000)) QFAIL("the program stopped marking");
            while (program.canReadLine()) {
                const QStringList parts = QString::fromUtf8(program.readLine()).trimmed().split(u' ');
                if (parts.size() == 3 && parts[0] == QStringLiteral("marked")) marked[parts[1]] = parts[2].toLongLong();
            }
        }
        QTest::qWait(kKillAfterMilliseconds);
        const qint64 killed = QDateTime::currentMSecsSinceEpoch();
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);

        const QStringList saved = SavedWords(fixture.learnerFile("ToLearn.txt"));
        int old = 0;
        for (const auto& [word, at] : marked) {
            if (killed - at <= kAtMostLostMilliseconds) continue;
            ++old;
            QVERIFY2(saved.contains(word), qPrintable(word + QStringLiteral(" marked %1 ms before the kill").arg(killed - at)));
        }
        QVERIFY(old >= 2);
    }
};

int main(int argc, char** argv) {
    PrepareGuiTestProcess();
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == kMarkingMode) return RunMarking(argv[2]);
    LearnerListsKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "learner_lists_kill_test.moc"
