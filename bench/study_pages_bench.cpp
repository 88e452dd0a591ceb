// Time from pressing Study to both study pages loaded, in the real program on
// its prepared folder, for 5,000 characters of text (median of 5 runs), plain
// and with pinyin over the characters and tone colours:
//     xvfb-run -a build/bin/study_pages_bench [UTF-8 text file]
// Without a file the text is taken from the held-out sentences of the
// Universal Dependencies corpus ($TAVELIN_CORPORA, else ../shared/corpora
// beside the source tree).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "platform/settings_store.h"
#include "study_program.h"

namespace {

constexpr int kCharacters = 5000;
constexpr int kRuns = 5;

QString CorporaFolder() {
    const QString folder = qEnvironmentVariable("TAVELIN_CORPORA");
    return folder.isEmpty() ? QStringLiteral(TAVELIN_SOURCE_DIR "/../shared/corpora") : folder;
}

// The "# text = " lines of the test split, one sentence a line.
QString CorpusText() {
    QFile file(CorporaFolder() + QStringLiteral("/ud-gsdsimp/zh_gsdsimp-ud-test.conllu"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("# text = ")) text += QString::fromUtf8(line.mid(9)) + u'\n';
    return text;
}

QString FileText(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Milliseconds from the press of Study until both pages have loaded.
qint64 StudyOnce(StudyProgram& program, int& pageBytes) {
    QSignalSpy beginner(program.window->page(CTavelinDlg::TabBeginner)->browser(), &QWebEngineView::loadFinished);
    QSignalSpy advanced(program.window->page(CTavelinDlg::TabAdvanced)->browser(), &QWebEngineView::loadFinished);
    auto* study = program.TextPage()->findChild<QPushButton*>(QString::number(CImportDlg::IDC_STUDY));
    QElapsedTimer timer;
    timer.start();
    study->click();
    while ((beginner.isEmpty() || advanced.isEmpty()) && timer.elapsed() < 60000) QTest::qWait(1);
    qint64 elapsed = timer.elapsed();
    pageBytes = StudyProgram::Evaluate(program.Page(CTavelinDlg::TabBeginner), "document.documentElement.outerHTML.length")
                    .toInt();
    return elapsed;
}

void Measure(StudyProgram& program, const char* pages) {
    std::vector<qint64> milliseconds;
    int pageBytes = 0;
    for (int run = 0; run < kRuns; ++run) milliseconds.push_back(StudyOnce(program, pageBytes));
    std::vector<qint64> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    std::printf("Study to both pages loaded (%s), %d characters, %zu clauses, Beginner page %d characters of HTML\n",
                pages, kCharacters, program.window->clauses().size(), pageBytes);
    std::printf("runs:");
    for (qint64 run : milliseconds) std::printf(" %lld ms", static_cast<long long>(run));
    std::printf("\nmedian %lld ms over %d runs\n", static_cast<long long>(sorted[kRuns / 2]), kRuns);
}

}  // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    RegisterUrlSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QString text = argc > 1 ? FileText(argv[1]) : CorpusText();
    if (text.size() < kCharacters) {
        std::fprintf(stderr, "study_pages_bench: need at least %d characters of UTF-8 text\n", kCharacters);
        return 1;
    }
    text.truncate(kCharacters);
    if (!StudyProgram::Prepared()) {
        std::fprintf(stderr, "study_pages_bench: the program folder has no prepared data and engines\n");
        return 1;
    }
    StudyProgram program;
    program.TextPage()->textEdit()->setPlainText(text);

    Measure(program, "plain");
    // Pinyin over every character and the tones coloured on characters and pinyin.
    platform::RegWriteInt(QStringLiteral("pinyin_over"), 1);
    platform::RegWriteInt(QStringLiteral("tone_colours"), 3);
    Measure(program, "with pinyin over the characters and tone colours");
    return 0;
}
