// Time from pressing Study to the study pages loaded, in the real program on
// its prepared folder, for 5,000 characters of text (median of 5 runs), plain
// and with pinyin over the characters and tone colours:
//     xvfb-run -a build/bin/study_pages_bench [UTF-8 text file]
// Without a file the text is taken from the held-out sentences of the
// Universal Dependencies corpus ($TAVELIN_CORPORA, else ../shared/corpora
// beside the source tree).
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "app/study/dialogs/study_host.h"
#include "app/study/html/beginner_page.h"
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

// Milliseconds from the press of Study: the analysis and the pages' HTML
// (the press returns when both are written), the Beginner page loaded (the
// first page the learner sees), both pages loaded.
struct StudyTimes {
    qint64 written = 0;
    qint64 beginner = 0;
    qint64 both = 0;
    // Inside the Beginner page's load, from the engine's own timing: the page
    // text's arrival, its parsing with the page's script, the end of the
    // load, and the first paint of text, each from the start of the navigation.
    std::vector<qint64> page;
    qint64 firstPaint = 0;  // the first text painted, from the press (the engine's clock is the wall clock)
};

// The engine's timing of the Beginner page's last load, in milliseconds.
std::vector<qint64> PageTiming(StudyProgram& program) {
    const QVariantList marks = StudyProgram::Evaluate(program.Page(CTavelinDlg::TabBeginner),
        "(function () { var n = performance.getEntriesByType('navigation')[0];"
        "  var p = performance.getEntriesByName('first-contentful-paint')[0];"
        "  return [n.responseEnd, n.domContentLoadedEventEnd, n.loadEventEnd, p ? p.startTime : -1,"
        "          p ? performance.timeOrigin + p.startTime : -1]; })()")
                                   .toList();
    std::vector<qint64> timing;
    for (const QVariant& mark : marks) timing.push_back(static_cast<qint64>(mark.toDouble()));
    return timing;
}

StudyTimes StudyOnce(StudyProgram& program, int& pageBytes) {
    QSignalSpy beginner(program.window->page(CTavelinDlg::TabBeginner)->browser(), &QWebEngineView::loadFinished);
    QSignalSpy advanced(program.window->page(CTavelinDlg::TabAdvanced)->browser(), &QWebEngineView::loadFinished);
    auto* study = program.TextPage()->findChild<QPushButton*>(QString::number(CImportDlg::IDC_STUDY));
    // The Advanced page loads once the Beginner page has: its own address tells its new load from an older one.
    QWebEngineView* advancedView = program.window->page(CTavelinDlg::TabAdvanced)->browser();
    const QUrl advancedBefore = advancedView->url();
    auto advancedLoaded = [&] { return !advanced.isEmpty() && advancedView->url() != advancedBefore; };
    StudyTimes times;
    QElapsedTimer timer;
    // Taken in the signal itself: the program writes the Advanced page as soon as the Beginner page has loaded.
    QObject::connect(program.window->page(CTavelinDlg::TabBeginner)->browser(), &QWebEngineView::loadFinished,
                     &beginner, [&times, &timer] {
                         if (!times.beginner) times.beginner = timer.elapsed();
                     });
    const qint64 pressed = QDateTime::currentMSecsSinceEpoch();
    timer.start();
    study->click();
    times.written = timer.elapsed();
    while ((beginner.isEmpty() || !advancedLoaded()) && timer.elapsed() < 60000) QTest::qWait(1);
    times.both = timer.elapsed();
    if (!times.beginner) times.beginner = times.both;
    pageBytes = StudyProgram::Evaluate(program.Page(CTavelinDlg::TabBeginner), "document.documentElement.outerHTML.length")
                    .toInt();
    times.page = PageTiming(program);
    if (times.page.size() == 5) {
        times.firstPaint = times.page[4] - pressed;
        times.page.pop_back();
    }
    return times;
}

void PrintMedian(const char* what, std::vector<qint64> milliseconds) {
    std::printf("%s:", what);
    for (qint64 run : milliseconds) std::printf(" %lld", static_cast<long long>(run));
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf(" ms, median %lld ms\n", static_cast<long long>(milliseconds[milliseconds.size() / 2]));
}

void Measure(StudyProgram& program, const char* pages) {
    std::vector<qint64> written, beginner, both, firstPaint;
    std::vector<std::vector<qint64>> page(4);
    int pageBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        StudyTimes times = StudyOnce(program, pageBytes);
        written.push_back(times.written);
        beginner.push_back(times.beginner);
        both.push_back(times.both);
        firstPaint.push_back(times.firstPaint);
        for (std::size_t mark = 0; mark < page.size() && mark < times.page.size(); ++mark)
            page[mark].push_back(times.page[mark]);
    }
    // The Beginner page's HTML alone, from the clauses of the last run.
    std::vector<qint64> html;
    const study::StudyFonts fonts = StudyFontsFromSettings();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::u16string page = study::BuildBeginnerPage(program.window->clauses(), fonts);
        html.push_back(timer.elapsed() + static_cast<qint64>(page.empty()));
    }
    std::printf("Study (%s), %d characters, %zu clauses, Beginner page %d characters of HTML, %d runs\n", pages,
                kCharacters, program.window->clauses().size(), pageBytes, kRuns);
    PrintMedian("  analysis and the Beginner page's HTML (the press of Study)", written);
    PrintMedian("  of that, the Beginner page's HTML", html);
    const char* const marks[] = {"    in the page: its text arrived", "    in the page: parsed, its script run",
                                 "    in the page: loaded", "    in the page: first text painted"};
    for (std::size_t mark = 0; mark < page.size(); ++mark)
        if (page[mark].size() == static_cast<std::size_t>(kRuns)) PrintMedian(marks[mark], page[mark]);
    PrintMedian("  Beginner page's first text painted (first visible page)", firstPaint);
    PrintMedian("  Beginner page loaded", beginner);
    PrintMedian("  both pages loaded", both);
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
