// Hover to pop-up in the browser tab of the real program on its prepared
// folder: a page of about 100 KB of Chinese text (written by the bench to a
// temporary file) is opened, and the pointer is moved onto characters spread
// over the whole page, one after another, each after the previous pop-up:
//     xvfb-run -a build/bin/hover-popup-bench [UTF-8 text file]
// Without a file the text is the held-out sentences of the Universal
// Dependencies corpus ($TAVELIN_CORPORA, else ../shared/corpora beside the
// source tree), repeated up to the size. Two figures per hover, in the page's
// own clock: from the mouse event's arrival to the pop-up filled and
// highlighted, and to the first frame drawn after it; and the wall-clock time
// from sending the event to the program seeing the pop-up (which adds a poll).
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "app/browser/browser_dlg.h"
#include "page_driver.h"
#include "study_program.h"

namespace {

constexpr int kPageBytes = 100 * 1024;
constexpr int kHovers = 200;

QString CorporaFolder() {
    const QString folder = qEnvironmentVariable("TAVELIN_CORPORA");
    return folder.isEmpty() ? QStringLiteral(TAVELIN_SOURCE_DIR "/../shared/corpora") : folder;
}

QStringList CorpusSentences() {
    QFile file(CorporaFolder() + QStringLiteral("/ud-gsdsimp/zh_gsdsimp-ud-test.conllu"));
    QStringList sentences;
    if (!file.open(QIODevice::ReadOnly)) return sentences;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("# text = ")) sentences << QString::fromUtf8(line.mid(9)).toHtmlEscaped();
    return sentences;
}

QStringList FileSentences(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.toHtmlEscaped();
    return lines;
}

// Paragraphs of five sentences each, numbered p0, p1, ..., up to the size.
QByteArray PageOf(const QStringList& sentences, int& paragraphs) {
    QByteArray html = "<!DOCTYPE html><html><head><meta charset='utf-8'><title>bench</title>"
                      "<style>body { margin: 20px 40px; font-size: 18px; line-height: 1.7; }</style></head><body>";
    paragraphs = 0;
    for (int s = 0; html.size() < kPageBytes; ++paragraphs) {
        QString paragraph;
        for (int i = 0; i < 5; ++i) paragraph += sentences[s++ % sentences.size()];
        html += "<p id='p" + QByteArray::number(paragraphs) + "'>" + paragraph.toUtf8() + "</p>";
    }
    return html + "</body></html>";
}

// The page's clock at the mouse event, at the filled pop-up and at the next frame.
const char* const kWatch =
    "window.bench = {};"
    "window.addEventListener('mousemove', function() { bench = {moved: performance.now()}; }, true);"
    "var bench_go = tavelin_go; tavelin_go = function() { if (bench.moved && !bench.asked) bench.asked = performance.now(); bench_go(); };"
    "new MutationObserver(function() {"
    " var p = document.getElementById('tavelin_popup');"
    " if (!bench.moved || bench.shown || p.style.display != 'block' || !document.getElementById('tavelin_mark')) return;"
    " bench.shown = performance.now();"
    " requestAnimationFrame(function() { bench.drawn = performance.now(); });"
    "}).observe(document.body, {subtree: true, childList: true, attributes: true, attributeFilter: ['style']}); 1";

void Print(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-44s median %6.1f ms, 90%% %6.1f ms, largest %6.1f ms\n", what, values[values.size() / 2],
                values[values.size() * 9 / 10], values.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    RegisterUrlSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList sentences = argc > 1 ? FileSentences(argv[1]) : CorpusSentences();
    if (sentences.isEmpty()) {
        std::fprintf(stderr, "hover-popup-bench: no text\n");
        return 1;
    }
    if (!StudyProgram::Prepared()) {
        std::fprintf(stderr, "hover-popup-bench: the program folder has no prepared data and engines\n");
        return 1;
    }
    int paragraphs = 0;
    const QByteArray html = PageOf(sentences, paragraphs);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("page.html")));
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size()) return 1;
    file.close();

    StudyProgram program;
    program.window->ShowPage(CTavelinDlg::TabBrowser);
    auto* browser = static_cast<CBrowserDlg*>(program.window->page(CTavelinDlg::TabBrowser));
    QWebEngineView* view = browser->browser();
    if (!QTest::qWaitFor([view] { return !view->page()->isLoading(); }, 20000) || !page_driver::Load(view, QUrl::fromLocalFile(file.fileName())) ||
        !QTest::qWaitFor([browser] { return browser->dictionaryBox()->isChecked(); }, 20000)) {
        std::fprintf(stderr, "hover-popup-bench: the page did not load\n");
        return 1;
    }
    page_driver::Evaluate(view->page(), QString::fromLatin1(kWatch));

    std::vector<double> asked, shown, drawn, seen;
    for (int hover = 0; hover < kHovers; ++hover) {
        const QString id = QStringLiteral("p%1").arg(hover * paragraphs / kHovers);
        // The last pop-up hidden, so that nothing of it is taken for the next.
        page_driver::Evaluate(view->page(), QStringLiteral("document.getElementById('%1').scrollIntoView();"
                                                           " tavelin_hide(document.getElementById('tavelin_popup'),"
                                                           " document.getElementById('tavelin_word')); bench = {}; 1")
                                                .arg(id));
        // Past the dictionary's spacing of lookups (and the engine's own pointer event after a scroll), so that each hover is looked up at once.
        QTest::qWait(300);
        const QPointF at = page_driver::CharacterCentre(view->page(), id, 3 + hover % 7);
        QElapsedTimer timer;
        timer.start();
        page_driver::MoveTo(view, at);
        QVariantMap times;
        while (timer.elapsed() < 5000) {
            times = page_driver::Evaluate(view->page(), QStringLiteral("bench")).toMap();
            if (times.contains(QStringLiteral("drawn"))) break;
            QTest::qWait(1);
        }
        if (!times.contains(QStringLiteral("drawn"))) continue;  // a character without a word
        seen.push_back(double(timer.elapsed()));
        const double moved = times.value(QStringLiteral("moved")).toDouble();
        asked.push_back(times.value(QStringLiteral("asked")).toDouble() - moved);
        shown.push_back(times.value(QStringLiteral("shown")).toDouble() - moved);
        drawn.push_back(times.value(QStringLiteral("drawn")).toDouble() - moved);
    }
    if (shown.empty()) {
        std::fprintf(stderr, "hover-popup-bench: no pop-up was shown\n");
        return 1;
    }
    std::printf("page of %lld bytes, %d paragraphs; %zu of %d hovers showed a pop-up\n",
                static_cast<long long>(html.size()), paragraphs, shown.size(), kHovers);
    Print("mouse event to the lookup asked (page script)", asked);
    Print("mouse event to pop-up filled and highlighted", shown);
    Print("mouse event to the next frame drawn", drawn);
    Print("sent to seen by the program (with a poll)", seen);
    return 0;
}
