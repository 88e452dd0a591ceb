// The browser tab in the real program on the prepared program folder (real
// dictionary and engines): a traditional-text page written by the test,
// hovered and stepped through with the keys as a learner would.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/browser/browser_dlg.h"
#include "gui_test_main.h"
#include "page_driver.h"
#include "study_program.h"
#include "tests/support/models_required.h"

using namespace page_driver;

namespace {

// In milliseconds, for page loads and the first lookup, which take longer than the default wait
// allows.
constexpr int kPageWait = 20000;

// The paragraph holds a single text node, so the tests can count characters from 0: 我們 is 0 to 1,
// 學習 5 to 6, 中文 7 to 8, the comma 9, and 經濟 starts at 10. The tall block below leaves room without
// text for the pointer.
const QByteArray kTraditionalPage =
    "<!DOCTYPE html><html><head><meta charset='utf-8'><title>學習</title>"
    "<style>body { margin: 20px; font-size: 28px; }</style></head>"
    "<body><p id='t'>我們一直在學習中文，經濟發展很快。</p><div style='height: 400px'></div></body></html>";

// Edges in the page's viewport pixels, with the number of boxes they were gathered from; 0 parts
// means there is none.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    int parts = 0;
};

// A result that is not a list of five values becomes an empty box, which Covers never accepts.
Box ToBox(const QVariant& value) {
    const QVariantList box = value.toList();
    if (box.size() != 5) return {};
    return {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble(), box[4].toInt()};
}

// Characters first to last (inclusive) of the first text of element id.
Box CharactersBox(QWebEnginePage* page, int first, int last) {
    // A range ends before its end offset, hence last + 1: characters 5 to 6 become the range from
    // 5 to 7.
    return ToBox(Evaluate(page, QStringLiteral("(function() { var n = document.getElementById('t').firstChild;"
                                               " var r = document.createRange(); r.setStart(n, %1); r.setEnd(n, %2);"
                                               " var b = r.getBoundingClientRect();"
                                               " return [b.left, b.top, b.right, b.bottom, 1]; })()")
                                    .arg(first)
                                    .arg(last + 1)));
}

// The highlight's boxes together; no parts when there is no highlight.
Box Highlight(QWebEnginePage* page) {
    // The edges start far outside any page, so the first box replaces them and further boxes can
    // only widen the result.
    return ToBox(Evaluate(page, QStringLiteral("(function() { var m = document.getElementById('tavelin_mark');"
                                               " if (!m || !m.children.length) return [0, 0, 0, 0, 0];"
                                               " var l = 1e9, t = 1e9, r = -1e9, b = -1e9;"
                                               " for (var i = 0; i < m.children.length; ++i) {"
                                               "  var x = m.children[i].getBoundingClientRect();"
                                               "  l = Math.min(l, x.left); t = Math.min(t, x.top);"
                                               "  r = Math.max(r, x.right); b = Math.max(b, x.bottom); }"
                                               " return [l, t, r, b, m.children.length]; })()")));
}

// Edges may differ by less than one pixel, as layout gives fractions: 100.4 matches 101.2, but 100
// does not match 101. The parts are tested first because two empty boxes would otherwise agree.
bool Covers(const Box& highlight, const Box& word) {
    return highlight.parts > 0 && qAbs(highlight.left - word.left) < 1 && qAbs(highlight.right - word.right) < 1 &&
           qAbs(highlight.top - word.top) < 1 && qAbs(highlight.bottom - word.bottom) < 1;
}

// The text of the first span in the pop-up. It is empty both when the pop-up is hidden and when
// the page has none, so a test can wait for hiding by comparing with an empty string.
QString PopupWord(QWebEnginePage* page) {
    return Evaluate(page, QStringLiteral("(function() { var p = document.getElementById('tavelin_popup');"
                                         " var w = p && p.style.display == 'block' ? p.querySelector('span') : null;"
                                         " return w ? w.textContent : ''; })()"))
        .toString();
}

}  // namespace

// The test functions share one running program, and each loads a page of its own, so no highlight
// is carried over from the test before. Q_OBJECT in a .cpp file is why the .moc file is included
// at the end.
class BrowserEndToEnd : public QObject {
    Q_OBJECT

private:
    // The cast is unchecked and relies on the browser tab's page being a CBrowserDlg.
    CBrowserDlg* browserPage() const {
        return static_cast<CBrowserDlg*>(program_->window->page(CTavelinDlg::TabBrowser));
    }
    QWebEngineView* view() const { return browserPage()->browser(); }
    QWebEnginePage* web() const { return view()->page(); }

    // The test's own file, opened as a learner would from the address box.
    bool OpenFile(const QString& name, const QByteArray& html) {
        QFile file(pages_.filePath(name));
        // A failed or short write gives a different length and ends the attempt. The file is
        // closed before loading so that its whole content is on disk.
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size()) return false;
        file.close();
        if (!Load(view(), QUrl::fromLocalFile(file.fileName()))) return false;
        // A finished load is not enough; the dictionary box must be ticked as well before the page
        // counts as open.
        return QTest::qWaitFor([this] { return browserPage()->dictionaryBox()->isChecked(); }, kPageWait);
    }

    // The web view takes its input through a child widget, its focus proxy, so keys sent to the
    // view itself would not reach the page.
    void PressInPage(const QKeySequence& key) {
        view()->setFocus();
        QTest::keySequence(view()->focusProxy(), key);
    }

    std::unique_ptr<StudyProgram> program_;
    QTemporaryDir pages_;

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        program_ = std::make_unique<StudyProgram>();
        QVERIFY(program_->exposed);
        program_->window->ShowPage(CTavelinDlg::TabBrowser);
        // The tab's first page must finish loading, or it could get in the way of the first test's
        // own page.
        QTRY_VERIFY_WITH_TIMEOUT(!web()->isLoading(), kPageWait);
    }

    void cleanupTestCase() {
        // The pointer is still null when initTestCase ended before making the program.
        if (program_)
            for (const QString& text : program_->boxes.texts()) qInfo("message: %s", qPrintable(text));
        program_.reset();
    }

    void theHoveredWordIsHighlightedAndTheKeysStepThroughTheWords() {
        QVERIFY(OpenFile("traditional.html", kTraditionalPage));
        // 習 of 學習: the pop-up and the highlight belong to the whole word.
        MoveTo(view(), CharacterCentre(web(), "t", 6));
        // The page is in traditional characters but the word is reported in simplified ones, so
        // the place on the page is checked by position, not by text.
        QTRY_COMPARE_WITH_TIMEOUT(browserPage()->lastWord(), QStringLiteral("学习"), kPageWait);
        QTRY_COMPARE(PopupWord(web()), QStringLiteral("学习"));
        QTRY_VERIFY(Covers(Highlight(web()), CharactersBox(web(), 5, 6)));
        // Another character of the same word keeps the highlight where it is.
        MoveTo(view(), CharacterCentre(web(), "t", 5));
        // A fixed wait, because nothing should change: a retrying check would pass at once, before
        // a wrong move of the highlight could show.
        QTest::qWait(300);
        QVERIFY(Covers(Highlight(web()), CharactersBox(web(), 5, 6)));

        // The next word is 中文, then 經濟… after the comma; back again to 中文 and 學習.
        PressInPage(CBrowserDlg::kNextWordKey);
        QTRY_COMPARE(browserPage()->lastWord(), QStringLiteral("中文"));
        QTRY_VERIFY(Covers(Highlight(web()), CharactersBox(web(), 7, 8)));
        QTRY_COMPARE(PopupWord(web()), QStringLiteral("中文"));
        PressInPage(CBrowserDlg::kNextWordKey);
        QTRY_VERIFY(browserPage()->lastWord().startsWith(QStringLiteral("经济")));
        // How long this word is depends on the dictionary, so the expected box follows from the
        // reported word: 2 characters cover 10 to 11, 4 cover 10 to 13. This needs the simplified
        // word to be as long as the traditional one.
        const int economy = browserPage()->lastWord().size();
        QTRY_VERIFY(Covers(Highlight(web()), CharactersBox(web(), 10, 10 + economy - 1)));
        // Stepping back has to pass over the comma at 9, just as stepping forward did.
        PressInPage(CBrowserDlg::kPreviousWordKey);
        QTRY_COMPARE(browserPage()->lastWord(), QStringLiteral("中文"));
        PressInPage(CBrowserDlg::kPreviousWordKey);
        QTRY_COMPARE(browserPage()->lastWord(), QStringLiteral("学习"));
        QTRY_VERIFY(Covers(Highlight(web()), CharactersBox(web(), 5, 6)));

        // Away from the text, the highlight goes with the pop-up.
        MoveTo(view(), QPointF(500, 300));
        QTRY_COMPARE(Highlight(web()).parts, 0);
        QTRY_COMPARE(PopupWord(web()), QString());

    }

    void withNothingHighlightedTheKeysStartAtTheFirstWordInView() {
        QVERIFY(OpenFile("first.html", kTraditionalPage));
        // No character has been hovered on this page, so the step has no current word to start
        // from and must find 我們 at 0 to 1.
        PressInPage(CBrowserDlg::kNextWordKey);
        QTRY_COMPARE(browserPage()->lastWord(), QStringLiteral("我们"));
        QTRY_VERIFY(Covers(Highlight(web()), CharactersBox(web(), 0, 1)));
    }

    void leavingTheTabHidesThePopupAndTheHighlight() {
        QVERIFY(OpenFile("leave.html", kTraditionalPage));
        MoveTo(view(), CharacterCentre(web(), "t", 6));
        // The pop-up must be seen open first; otherwise the check for an empty one at the end
        // would prove nothing.
        QTRY_COMPARE(PopupWord(web()), QStringLiteral("学习"));
        program_->window->ShowPage(CTavelinDlg::TabText);
        program_->window->ShowPage(CTavelinDlg::TabBrowser);
        QTRY_COMPARE(PopupWord(web()), QString());
        // Compared without waiting: the highlight must be gone by the time the pop-up is.
        QCOMPARE(Highlight(web()).parts, 0);
    }
};

TAVELIN_GUI_TEST_MAIN(BrowserEndToEnd)
#include "browser_e2e_test.moc"
