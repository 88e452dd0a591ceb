// The Text page and the tools dialog on a small program folder without engines.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/dialog_tools.h"
#include "app/study/dialogs/import_dlg.h"
#include "gui_test_main.h"
#include "lexicon/reporter.h"
#include "message_box_watcher.h"
#include "platform/message_box.h"
#include "program_fixture.h"

namespace {

// The real main window on a fixture's folders, already showing the Text tab. The reporter is
// registered before OnInitDialog, so that what the lexicon code reports during start-up already
// has somewhere to go.
struct StartedWindow {
    explicit StartedWindow(const ProgramFixture& fixture)
        : window(std::make_unique<CTavelinDlg>(fixture.program(), fixture.documents())) {
        lexicon::setReporter(&reporter);
        window->OnInitDialog();
        window->showNormal();
        window->ShowPage(CTavelinDlg::TabText);
    }
    // The order matters: the window goes first, while the reporter is still registered, and the
    // registration is cleared before the reporter member itself is destroyed.
    ~StartedWindow() {
        window.reset();
        lexicon::setReporter(nullptr);
    }
    CImportDlg* text() const { return static_cast<CImportDlg*>(window->page(CTavelinDlg::TabText)); }

    platform::MessageBoxReporter reporter;
    MessageBoxWatcher boxes;
    std::unique_ptr<CTavelinDlg> window;
};

// Controls carry their numeric id, written in decimal, as their object name. The result is null if
// no child has that name.
QWidget* control(QWidget* parent, int id) { return parent->findChild<QWidget*>(QString::number(id)); }

// A cursor reports the format of the character before it, hence position + 1 to read the character
// at position. At the start of a non-empty block Qt gives the format of the character after the
// cursor instead, so asking for a line break yields the colour of the next line's first character.
QColor colourAt(QTextEdit* edit, int position) {
    QTextCursor cursor(edit->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

// Creates an empty file, or empties an existing one. The name is taken relative to the current
// directory.
void touch(const char* name) { std::ofstream(name) << ""; }

}  // namespace

class TextPageTest : public QObject {
    Q_OBJECT

private slots:
    void controlsFollowTheDocumentedLayout() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CImportDlg* page = started.text();
        page->resize(1000, 637);  // a = 150
        QCOMPARE(page->textEdit()->geometry(), QRect(7, 27, 905, 278));
        QCOMPARE(control(page, CImportDlg::IDC_TRADITIONAL_LABEL)->geometry(), QRect(11, 314, 216, 24));
        QCOMPARE(page->traditionalEdit()->geometry(), QRect(7, 335, 905, 290));
        // The four buttons share one column, 28 high with a gap of 14, so their tops lie at 27,
        // 69, 111 and 153.
        int y = 27;
        for (int id : {CImportDlg::IDC_PASTE, CImportDlg::IDC_CLEAR, CImportDlg::IDC_STUDY, CImportDlg::IDC_PROCESSING}) {
            QCOMPARE(control(page, id)->geometry(), QRect(922, y, 70, 28));
            y += 42;
        }
        // The label keeps 10 pixels from the right and bottom edges: 980 + 10 + 10 = 1000 and 617
        // + 10 + 10 = 637.
        QCOMPARE(page->toolsLabel()->geometry(), QRect(980, 617, 10, 10));
        QVERIFY(page->processingLabel()->isHidden());
        QCOMPARE(page->processingLabel()->text(), QStringLiteral("Processing ..."));
        QCOMPARE(control(page, CImportDlg::IDC_STUDY)->toolTip(), QStringLiteral("Analyze the text"));
        QCOMPARE(control(page, CImportDlg::IDC_PASTE)->toolTip(), QStringLiteral("Paste text into the text box"));
        QCOMPARE(control(page, CImportDlg::IDC_CLEAR)->toolTip(), QStringLiteral("Clear the content of the text box"));
    }

    void traditionalCharactersShowTheirSimplifiedFormInRed() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CImportDlg* page = started.text();
        page->ConvertTraditional(QStringLiteral("中學\n學"));
        QTextEdit* shown = page->traditionalEdit();
        QCOMPARE(shown->toPlainText(), QStringLiteral("中學(学)\n學(学)"));
        const QColor blue(0, 0, 255), red(255, 0, 0);
        // One entry for each position of the converted text: 中 and 學 are blue, the bracketed form
        // takes three red places, the line break at 5 reads as blue through the 學 that follows it,
        // and the second bracket is red again at 7 to 9.
        const QColor expected[] = {blue, blue, red, red, red, blue, blue, red, red, red};
        for (int i = 0; i < 10; ++i) QCOMPARE(colourAt(shown, i), expected[i]);
        QCOMPARE(shown->document()->defaultFont().pointSizeF(), 16.2);
        QVERIFY(shown->isReadOnly());

        // Text with nothing to convert replaces the earlier result with a notice instead of
        // leaving the old conversion on show.
        page->ConvertTraditional(QStringLiteral("中文"));
        QCOMPARE(shown->toPlainText(), QStringLiteral("No traditional Chinese characters found."));
    }

    void pasteTakesPlainTextAndClearEmptiesBothBoxes() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CImportDlg* page = started.text();
        // The clipboard offers the same two characters as bold HTML and as plain text, so the
        // later check for weight 700 tells which of them was pasted. The clipboard takes ownership
        // of the object, so it is not deleted here.
        auto* rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>學</b>中"));
        rich->setText(QStringLiteral("學中"));
        QApplication::clipboard()->setMimeData(rich);
        page->textEdit()->setPlainText(QStringLiteral("你好"));
        // setPlainText leaves the cursor at the start. Without this move the pasted characters
        // would land before 你好.
        page->textEdit()->moveCursor(QTextCursor::End);
        static_cast<QPushButton*>(control(page, CImportDlg::IDC_PASTE))->click();
        QCOMPARE(page->textEdit()->toPlainText(), QStringLiteral("你好學中"));
        QVERIFY(!page->textEdit()->document()->toHtml().contains(QStringLiteral("font-weight:700")));
        // Only the pasted part is expected in the lower box, since 你好 was set directly and not
        // pasted. 中 gets no bracket because it has no different simplified form.
        QCOMPARE(page->traditionalEdit()->toPlainText(), QStringLiteral("學(学)中"));

        static_cast<QPushButton*>(control(page, CImportDlg::IDC_CLEAR))->click();
        QVERIFY(page->textEdit()->toPlainText().isEmpty());
        QVERIFY(page->traditionalEdit()->toPlainText().isEmpty());
        QVERIFY(page->traditionalEdit()->isReadOnly());
        QCOMPARE(page->textEdit()->document()->defaultFont().pointSizeF(), 16.2);
    }

    void toolsAreOfferedOnlyWithTheThreeMarkerFiles() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CImportDlg* page = started.text();
        // isVisible is true only when the window around the label is shown as well, so the window
        // must be up before the label can be judged.
        QVERIFY(QTest::qWaitForWindowExposed(started.window.get()));
        QVERIFY(page->toolsLabel()->isHidden());
        touch(kToolMarkerFiles[0]);
        touch(kToolMarkerFiles[1]);
        // The files appear while the page is already on show. Leaving the tab and coming back
        // makes the page look for them again. Two of the three must not be enough.
        started.window->ShowPage(CTavelinDlg::TabBeginner);
        started.window->ShowPage(CTavelinDlg::TabText);
        QVERIFY(page->toolsLabel()->isHidden());
        touch(kToolMarkerFiles[2]);
        started.window->ShowPage(CTavelinDlg::TabBeginner);
        started.window->ShowPage(CTavelinDlg::TabText);
        QVERIFY(page->toolsLabel()->isVisible());

        // A click opens the tools; "GBK gen" writes every two-byte code, "en" only a known list.
        std::filesystem::create_directories("sample");
        bool opened = false;
        // The click below does not return while the modal dialog is open, so the work inside the
        // dialog is queued first and runs in the dialog's own event loop. If another window is
        // active, or none, opened stays false and the check after the click fails.
        QTimer::singleShot(200, [&opened] {
            auto* tools = dynamic_cast<DialogTools*>(QApplication::activeModalWidget());
            if (!tools) return;
            opened = tools->windowTitle() == QStringLiteral("Dialog");
            static_cast<QPushButton*>(control(tools, DialogTools::IDC_GBK_GEN))->click();
            tools->fileName()->setText(QStringLiteral("other.txt"));
            // The file does exist, so it is the unknown name, not a missing file, that keeps "en"
            // from writing a list.
            std::ofstream("sample/other.txt") << "ab";
            static_cast<QPushButton*>(control(tools, DialogTools::IDC_EN))->click();
            // Closes the dialog. Until this happens the mouse click below keeps waiting.
            tools->reject();
        });
        QTest::mouseClick(page->toolsLabel(), Qt::LeftButton);
        QVERIFY(opened);
        // 126 lead bytes times 191 trail bytes at two bytes a code make 48132 bytes, which leaves
        // no room for separators or line ends.
        QCOMPARE(std::filesystem::file_size("sample/all_ansi.txt"), std::uintmax_t(126 * 191 * 2));
        // The data folder still holds just its five entries, so the refused "en" run added no file
        // there.
        QCOMPARE(std::distance(std::filesystem::directory_iterator("data"), {}), std::ptrdiff_t(5));
    }
};

TAVELIN_GUI_TEST_MAIN(TextPageTest)
#include "text_page_test.moc"
