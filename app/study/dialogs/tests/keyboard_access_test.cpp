// The program without the mouse: every control named for screen readers and
// tipped, the tabs and the browser on keys, Ctrl+Enter studying, and the words
// of a studied page walked and opened from the keyboard.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "app/browser/browser_dlg.h"
#include "app/browser/dialog_favourites.h"
#include "gui_test_main.h"
#include "tests/support/models_required.h"
#include "study_program.h"

namespace {

constexpr int kBeginner = CTavelinDlg::TabBeginner;
constexpr int kReview = CTavelinDlg::TabReview;

// Searches the whole tree under the page, so controls inside nested frames count too. Labels and
// plain containers are left out.
QList<QWidget*> Controls(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (child->objectName().startsWith(QLatin1String("qt_"))) continue;  // part of a named Qt control
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QComboBox*>(child) || qobject_cast<QTextEdit*>(child))
            controls.append(child);
    }
    return controls;
}

}  // namespace

// One program serves all the tests, which Qt Test runs in the order they are declared. The last
// one walks the words of the text that ctrlEnterStudiesTheText studied, so it cannot run on its
// own.
class KeyboardAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StudyProgram> program;

    CTavelinDlg* Window() const { return program->window.get(); }
    CBrowserDlg* Browser() const { return static_cast<CBrowserDlg*>(Window()->page(CTavelinDlg::TabBrowser)); }
    QWebEnginePage* BrowserPage() const { return program->Page(CTavelinDlg::TabBrowser); }
    QVariant Evaluate(QWebEnginePage* page, const QString& script) const { return StudyProgram::Evaluate(page, script); }

    // Sends the key where a real one would go, to the widget with the focus, and to the window
    // when no widget has it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Loads a small page and adds it to the browser's history. The spy is made before the load, so
    // the signal cannot be missed. True means that loading ended within 15 seconds, not that it
    // succeeded. The text goes into the address unencoded, so pass plain words.
    bool Open(const QString& text) {
        QSignalSpy loaded(BrowserPage(), &QWebEnginePage::loadFinished);
        BrowserPage()->load(QUrl(QStringLiteral("data:text/html,<p>%1</p>").arg(text)));
        return loaded.wait(15000);
    }

    QString BrowserText() const { return Evaluate(BrowserPage(), "document.querySelector('p').textContent").toString(); }

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data and engines");
        program = std::make_unique<StudyProgram>();
        QVERIFY(program->exposed);
        // QApplication::focusWidget() stays null until one of the program's windows is active, and
        // Press depends on it.
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
    }

    void cleanupTestCase() { program.reset(); }

    void everyControlHasANameAndATooltip() {
        for (int tab = 0; tab < CTavelinDlg::TabCount; ++tab)
            for (QWidget* control : Controls(Window()->page(tab))) {
                // Tab number and object name, so that a failure tells which control lacks its
                // text.
                const QByteArray which = QByteArray::number(tab) + "/" + control->objectName().toLatin1();
                QVERIFY2(!control->accessibleName().isEmpty(), which);
                QVERIFY2(!control->toolTip().isEmpty(), which);
            }
        QVERIFY(!Window()->settingsButton()->accessibleName().isEmpty());
        // The browser tab's controls carry their id in decimal digits as object name, which is how
        // each is looked up below.
        const std::pair<int, const char*> tools[] = {
            {CBrowserDlg::IDC_HOME, "Home"},          {CBrowserDlg::IDC_BACK, "Back (Alt+Left)"},
            {CBrowserDlg::IDC_FORWARD, "Forward (Alt+Right)"}, {CBrowserDlg::IDC_OPEN, "Open address"},
            {CBrowserDlg::IDC_RELOAD, "Reload (F5)"}, {CBrowserDlg::IDC_STOP, "Stop"},
            {CBrowserDlg::IDC_FAVORITES, "Favourites (Ctrl+D)"}, {CBrowserDlg::IDC_ADDRESS, "Address (Ctrl+L)"},
        };
        for (auto [id, tip] : tools)
            QCOMPARE(Browser()->findChild<QWidget*>(QString::number(id))->toolTip(), QString::fromLatin1(tip));
    }

    void ctrlAndANumberShowTheTabs() {
        // Out of order, so that no tab is reached by chance.
        for (int tab : {kReview, 1, 5, 0, 4, kBeginner, 3}) {
            // Tab n is on digit n + 1: tab 0 answers to Ctrl+1 and tab 5 to Ctrl+6.
            Press(Qt::Key_1 + tab, Qt::ControlModifier);
            QCOMPARE(Window()->currentTab(), tab);
            QVERIFY(Window()->page(tab)->isVisible());
        }
    }

    void ctrlEnterStudiesTheText() {
        // Ctrl+2 shows tab 1 first: a widget on a hidden page would not get the focus, and the
        // Ctrl+Enter below goes to the focused widget.
        Press(Qt::Key_2, Qt::ControlModifier);
        // The comma and the full stop end one clause each, which gives the two clauses counted
        // below.
        program->TextPage()->textEdit()->setPlainText(QStringLiteral("我们明天去北京，他很高兴。"));
        program->TextPage()->textEdit()->setFocus();
        Press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(program->WaitForStudyPage(kBeginner));
        QCOMPARE(Window()->currentTab(), kBeginner);
        QCOMPARE(Window()->clauses().size(), std::size_t(2));
        // The key studies; it types no line break.
        QCOMPARE(program->TextPage()->textEdit()->toPlainText(), QStringLiteral("我们明天去北京，他很高兴。"));
    }

    void browserKeysAct() {
        Press(Qt::Key_1, Qt::ControlModifier);
        // Two loads give Alt+Left a page to go back to and Alt+Right one to return to.
        QVERIFY(Open(QStringLiteral("one")));
        QVERIFY(Open(QStringLiteral("two")));
        Browser()->browser()->setFocus();
        Press(Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(BrowserText(), QStringLiteral("one"), 10000);
        Press(Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(BrowserText(), QStringLiteral("two"), 10000);
        // A reloaded page shows the same text as before, so the start of a load is the evidence
        // that F5 acted.
        QSignalSpy reloaded(BrowserPage(), &QWebEnginePage::loadStarted);
        Press(Qt::Key_F5);
        QVERIFY(reloaded.wait(10000));
        Press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Browser()->addressBox());
        // The whole address is selected, so that typing replaces it.
        QCOMPARE(Browser()->addressBox()->selectedText(), Browser()->addressBox()->text());
        bool favouritesShown = false;
        // Set before the key is pressed, because a modal dialog can hold up the key press until it
        // is closed, while timers still fire in its event loop. Whatever dialog is up gets closed,
        // even a wrong one, so that the run does not hang; with none, the cast of null gives null
        // and the check below fails.
        QTimer::singleShot(500, this, [&favouritesShown] {
            QWidget* dialog = QApplication::activeModalWidget();
            favouritesShown = dynamic_cast<DialogFavourites*>(dialog) != nullptr;
            if (dialog) dialog->close();
        });
        Press(Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(favouritesShown, 5000);
    }

    void wordsAreWalkedAndOpenedFromTheKeyboard() {
        Press(Qt::Key_1 + kBeginner, Qt::ControlModifier);
        QWebEnginePage* page = program->Page(kBeginner);
        QWidget* view = Window()->page(kBeginner)->browser();
        view->setFocus();
        // Gives the first word the focus by script and checks what a screen reader gets: the role
        // of a button and a label equal to the word's text.
        QCOMPARE(Evaluate(page, "var w = document.getElementById('k0-0'); w.focus();"
                                "[w.getAttribute('role'), w.getAttribute('aria-label') == w.textContent].join()")
                     .toString(),
                 QStringLiteral("button,true"));
        // Each key with the word it must reach, starting from k0-0. Tab and Down go one word
        // forward here, just as Right does.
        const std::pair<int, const char*> walk[] = {
            {Qt::Key_Right, "k0-1"}, {Qt::Key_Right, "k0-2"}, {Qt::Key_Left, "k0-1"}, {Qt::Key_Tab, "k0-2"},
            {Qt::Key_Down, "k0-3"},
        };
        for (auto [key, id] : walk) {
            // The web view passes its input to an inner widget, its focus proxy; keys sent to the
            // view itself would not reach the page.
            QTest::keyClick(view->focusProxy(), Qt::Key(key));
            // The page handles the key in another process, so the focused element is polled for.
            QTRY_COMPARE_WITH_TIMEOUT(Evaluate(page, "document.activeElement.id").toString(), QString::fromLatin1(id), 5000);
        }
        // The walk ended on k0-3, so Return must open popup0-3, the pop-up with the same clause
        // and word numbers.
        QTest::keyClick(view->focusProxy(), Qt::Key_Return);
        QVERIFY(StudyProgram::WaitFor(page, "document.getElementById('popup0-3').style.display == 'block'"));
        QVERIFY(Evaluate(page, "document.getElementById('popup0-3').innerHTML").toString().contains("review_known_0-3"));
        QCOMPARE(Evaluate(page, "document.querySelector('a[href=\"app:speak?0\"] img').getAttribute('alt')").toString(),
                 QStringLiteral("Speak the clause"));
    }
};

TAVELIN_GUI_TEST_MAIN(KeyboardAccessTest)

#include "keyboard_access_test.moc"
