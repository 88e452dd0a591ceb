/*
 * Starts the whole main window on a small prepared program folder and checks placement, tabs, the
 * settings menu, copying, saving at the end and the start message. Each test first makes a
 * ProgramFixture, which redirects the settings store and the working folder, then changes settings
 * or data if it needs to, and only then makes a StartedWindow, because the window reads them while
 * it starts. Tests of what the end of a run saves put the StartedWindow in an inner block and look
 * after it is gone.
 */
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <memory>

#include "app/browser/browser_dlg.h"
#include "app/pages/dialogs/example_dlg.h"
#include "app/pages/dialogs/hsk_dlg.h"
#include "app/pages/dialogs/review_dlg.h"
#include "app/shell/en_tab_ctrl.h"
#include "app/frame/page_view.h"
#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/study_page_dlg.h"
#include "gui_test_main.h"
#include "lexicon/character_maps.h"
#include "message_box_watcher.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "program_fixture.h"

using platform::RegReadInt;
using platform::RegWriteInt;

namespace {

// The main window as the program starts it: loading window, then the pages.
// The lexicon's messages go to message boxes, as in the program.
struct StartedWindow {
    explicit StartedWindow(const ProgramFixture& fixture)
        : window(std::make_unique<CTavelinDlg>(fixture.program(), fixture.documents())) {
        // Comes before OnInitDialog(), since the message about parts that are off is raised during
        // the start: missingEnginesAreReportedAndTheProgramGoesOn finds it in boxes as soon as
        // this constructor has returned.
        lexicon::setReporter(&reporter);
        window->OnInitDialog();
        window->show();
    }
    ~StartedWindow() {
        // The window goes first, while the reporter is still installed, so that a message raised
        // during closing has somewhere to go. Only then is the pointer cleared, before the
        // reporter member itself is destroyed. After a test's own window.reset() this line does
        // nothing.
        window.reset();
        lexicon::setReporter(nullptr);
    }
    platform::MessageBoxReporter reporter;
    MessageBoxWatcher boxes;
    std::unique_ptr<CTavelinDlg> window;
};

// Tells an absent value from a stored 0, which is a valid position: a window at the left edge has
// mx 0.
bool stored(const char* name) { return RegReadInt(QString::fromLatin1(name)).has_value(); }

bool loadPage(CPageView* view, const QString& html) {
    // The spy is connected before the load begins, otherwise a quick loadFinished could be missed
    // and wait() would run its full ten seconds. The result says that a load ended, not that it
    // succeeded.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    view->setHtml(html);
    return loaded.wait(10000);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartOpensMaximisedAndRestoresToTheDefaultPlace() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        QVERIFY(w.isMaximized());
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        w.showNormal();
        QTRY_COMPARE(w.geometry(), QRect(20, 50, CTavelinDlg::kMinimumWidth, CTavelinDlg::kMinimumHeight));
        // Leaves time for late move and resize events. Restoring alone must store none of the four
        // values, or the default place would later pass for one the user chose.
        QTest::qWait(200);
        for (const char* name : {"mx", "my", "cx", "cy"}) QVERIFY2(!stored(name), name);

        // Once restored, a move is remembered.
        w.setGeometry(60, 80, 1100, 750);
        // Moving and resizing can arrive as separate events, so mx and cx are each polled. my and
        // cy are read at once, which holds only while both values of a pair are stored together.
        QTRY_COMPARE(RegReadInt("mx"), std::optional<std::int32_t>(60));
        QCOMPARE(RegReadInt("my"), std::optional<std::int32_t>(80));
        QTRY_COMPARE(RegReadInt("cx"), std::optional<std::int32_t>(1100));
        QCOMPARE(RegReadInt("cy"), std::optional<std::int32_t>(750));
    }

    void movingOrResizingWhileMaximisedStoresNothing() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.move(300, 200);
        w.resize(1200, 900);
        // Lets queued move and resize events arrive; without the pause the check could pass before
        // they had a chance to store anything.
        QTest::qWait(300);
        for (const char* name : {"mx", "my", "cx", "cy"}) QVERIFY2(!stored(name), name);
    }

    void storedPlacementIsUsedAndLaidOut() {
        ProgramFixture fixture;
        // Written after the fixture has pointed the settings store to its folder and before the
        // window reads it. WinMax 0 is needed too, as a start without it is maximised.
        RegWriteInt("WinMax", 0);
        RegWriteInt("mx", 100);
        RegWriteInt("my", 120);
        RegWriteInt("cx", 1200);
        RegWriteInt("cy", 800);
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        QVERIFY(!w.isMaximized());
        QTRY_COMPARE(w.geometry(), QRect(100, 120, 1200, 800));

        // Worked out from the 1200 by 800 window. The tab strip keeps 7 pixels on every side: 1200
        // - 14 = 1186 and 800 - 14 = 786. Its page area loses 30 pixels at the top and 1 on each
        // other side: 1186 - 2 = 1184 and 786 - 31 = 755. The button starts 50 pixels from the
        // right edge.
        QCOMPARE(w.settingsButton()->geometry(), QRect(1150, 4, 32, 32));
        QCOMPARE(w.tabStrip()->geometry(), QRect(7, 7, 1186, 786));
        const QRect pageRect(1, 30, 1184, 755);
        QCOMPARE(w.tabStrip()->pageRect(), pageRect);
        for (int tab = 0; tab < CTavelinDlg::TabCount; ++tab) QCOMPARE(w.page(tab)->geometry(), pageRect);
        // A page lays out its browser when it is shown.
        // The browser tab's lies between its tool row and its status bar.
        QCOMPARE(w.page(CTavelinDlg::TabBrowser)->browser()->geometry(), QRect(0, 40, 1184, 695));
        // Here 60 of the 755 pixels lie above the browser, which takes the other 695 down to the
        // bottom. The browser tab has 40 above and leaves 755 - 40 - 695 = 20 for its status bar.
        w.ShowPage(CTavelinDlg::TabExamples);
        QCOMPARE(w.page(CTavelinDlg::TabExamples)->browser()->geometry(), QRect(0, 60, 1184, 695));
        // The text tab has no web view, so code that goes through all pages must expect a null
        // browser().
        QVERIFY(w.page(CTavelinDlg::TabText)->browser() == nullptr);
        QCOMPARE(w.minimumSize(), QSize(1000, 700));
    }

    void tabsSettingsButtonAndMenu() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        // The fixture's one to-learn word is a new review card, due today.
        const QStringList captions{"Browser", "Text", "Beginner", "Advanced", "Examples", "HSK", "Review 1"};
        QCOMPARE(w.tabStrip()->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(w.tabStrip()->tabBar()->tabText(i), captions[i]);
            QCOMPARE(w.tabStrip()->tabBar()->tabRect(i).size(), QSize(70, 28));
        }
        QCOMPARE(w.currentTab(), int(CTavelinDlg::TabBrowser));
        QVERIFY(w.page(CTavelinDlg::TabBrowser)->isVisible());
        QCOMPARE(w.windowTitle(), QString("Tavelin 3.2"));
        QCOMPARE(w.settingsButton()->toolTip(), QString("Settings and Help"));
        QCOMPARE(w.settingsButton()->cursor().shape(), Qt::PointingHandCursor);

        const QList<QAction*> items = w.setupMenu()->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QString("Settings"));
        QCOMPARE(items[0]->data().toInt(), CTavelinDlg::ID_SETTINGS);
        QCOMPARE(items[1]->text(), QString("Online Help"));
        QCOMPARE(items[1]->data().toInt(), CTavelinDlg::ID_ONLINE_HELP);
        QCOMPARE(items[2]->text(), QString("About Tavelin"));
        QCOMPARE(items[2]->data().toInt(), CTavelinDlg::ID_ABOUT);

        // The click has to return with the menu still open: a menu run with exec() would hold the
        // test here.
        QTest::mouseClick(w.settingsButton(), Qt::LeftButton);
        QTRY_VERIFY(w.setupMenu()->isVisible());
        w.setupMenu()->close();

        // Choosing a tab shows exactly its page.
        w.tabStrip()->setCurrentIndex(CTavelinDlg::TabAdvanced);
        QCOMPARE(w.currentTab(), int(CTavelinDlg::TabAdvanced));
        for (int tab = 0; tab < CTavelinDlg::TabCount; ++tab)
            QCOMPARE(w.page(tab)->isVisible(), tab == CTavelinDlg::TabAdvanced);
    }

    void studyPagesHoldAnEmptyDocumentFromTheStart() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        // (The browser tab opens its start page.)
        for (int tab : {CTavelinDlg::TabBeginner, CTavelinDlg::TabAdvanced, CTavelinDlg::TabExamples})
            QCOMPARE(started.window->page(tab)->browser()->url(), QUrl("about:blank"));
    }

    void hskAndReviewPagesAreBuiltOnceOnTheirFirstShowing() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        // The spies begin after the window has started, so a load that ended earlier would not be
        // counted; the empty URL below rules that out for the HSK page.
        QSignalSpy hskLoads(w.hskPage()->browser(), &QWebEngineView::loadFinished);
        QSignalSpy reviewLoads(w.reviewPage()->browser(), &QWebEngineView::loadFinished);
        QTest::qWait(300);
        QCOMPARE(hskLoads.count(), 0);
        QVERIFY(w.hskPage()->browser()->url().isEmpty());

        w.ShowPage(CTavelinDlg::TabHsk);
        QTRY_COMPARE(hskLoads.count(), 1);
        QCOMPARE(reviewLoads.count(), 0);
        w.ShowPage(CTavelinDlg::TabReview);
        QTRY_COMPARE(reviewLoads.count(), 1);
        w.ShowPage(CTavelinDlg::TabBrowser);
        w.ShowPage(CTavelinDlg::TabHsk);
        w.ShowPage(CTavelinDlg::TabReview);
        QTest::qWait(500);
        QCOMPARE(hskLoads.count(), 1);
        QCOMPARE(reviewLoads.count(), 1);
    }

    void selectAllAndCopyDoNothingOnTheTextTab() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(loadPage(w.page(CTavelinDlg::TabBrowser)->browser(), "<p>hello tavelin</p>"));
        QApplication::clipboard()->setText("before");

        w.ShowPage(CTavelinDlg::TabText);
        w.OnSelectAll();
        w.OnCopy();
        QTest::qWait(500);
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));

        // The same commands on the browser tab do copy, which shows that the unchanged clipboard
        // above was due to the tab and not to commands that do nothing.
        w.ShowPage(CTavelinDlg::TabBrowser);
        w.OnSelectAll();
        // The page selects its text after OnSelectAll() has returned; a copy made before that
        // would find no selection.
        QTRY_VERIFY(w.page(CTavelinDlg::TabBrowser)->browser()->hasSelection());
        w.OnCopy();
        QTRY_COMPARE(QApplication::clipboard()->text().trimmed(), QString("hello tavelin"));
    }

    void closingSavesBothListsAndWhetherMaximised() {
        ProgramFixture fixture;
        {
            StartedWindow started(fixture);
            QVERIFY(started.window->isMaximized());
            started.window->close();
        }
        using lexicon::testing::readBytes;
        QCOMPARE(RegReadInt("WinMax"), std::optional<std::int32_t>(1));
        // Both lists were rewritten although nothing changed; the previous files are the backups.
        QCOMPARE(readBytes(fixture.learnerFile("ToLearn.txt")), std::string("你好\r\r\n"));
        // The rewritten list holds the word alone, while the backup keeps the earlier bytes, with
        // the byte order mark and the comment after the word.
        QCOMPARE(readBytes(fixture.learnerFile("ToLearn.txt.bak")), std::string("\xEF\xBB\xBF你好 a comment\n"));
        QCOMPARE(readBytes(fixture.learnerFile("known.txt")), std::string("中文\r\r\n"));
        QCOMPARE(readBytes(fixture.learnerFile("known.txt.bak")), std::string("中文\n"));

        RegWriteInt("WinMax", 0);
        {
            StartedWindow started(fixture);
            QVERIFY(!started.window->isMaximized());
        }
        QCOMPARE(RegReadInt("WinMax"), std::optional<std::int32_t>(0));
    }

    void missingMapsLeaveTheLearnersFilesAlone() {
        ProgramFixture fixture;
        // Takes away one of the four character maps. The words are GBK in memory and UTF-8 in
        // these files, so the lists depend on the maps, and saving without them could cost the
        // learner the words.
        std::filesystem::remove(fixture.program() / "data" / "mpsp.dat");
        { StartedWindow started(fixture); }
        using lexicon::testing::readBytes;
        QCOMPARE(readBytes(fixture.learnerFile("ToLearn.txt")), std::string("\xEF\xBB\xBF你好 a comment\n"));
        QVERIFY(!std::filesystem::exists(fixture.learnerFile("ToLearn.txt.bak")));
        // The window was destroyed without close(), and its maximised state is stored all the
        // same.
        QCOMPARE(RegReadInt("WinMax"), std::optional<std::int32_t>(1));
    }

    // One message at start, not one per problem.
    void missingEnginesAreReportedAndTheProgramGoesOn() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        CTavelinDlg& w = *started.window;
        QCOMPARE(started.boxes.texts().size(), 1);
        const QString message = started.boxes.texts().at(0);
        for (const char* part : {"Translation: off\n  Couldn't find libqelto.so",
                                 "Segmentation and word analysis: off\n  Couldn't find libsirvan.so",
                                 "bash scripts/setup.sh"})
            QVERIFY2(message.contains(QString::fromUtf8(part)), qPrintable(message));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.lexicon() != nullptr);
        QVERIFY(w.lexicon()->engines.translateEntry == nullptr);
        QVERIFY(w.lexicon()->engines.segmentEntry == nullptr);
        // The loader went on to the last list before the loading window closed.
        const lexicon::CharacterMaps& maps = w.lexicon()->maps;
        // The lists in memory are keyed by GBK bytes, so the UTF-8 literals are converted first;
        // an unconverted word would not be found.
        QVERIFY(w.lexicon()->learner.lists.toLearnWords.count(lexicon::utf8ToGbk(maps, "你好")) == 1);
        QVERIFY(w.lexicon()->learner.lists.knownWords.count(lexicon::utf8ToGbk(maps, "中文")) == 1);
        QCOMPARE(w.lexicon()->hsk.hskLevelOf.at(lexicon::utf8ToGbk(maps, "中文")), std::string("2"));
    }

    void escapeDoesNotCloseTheMainWindow() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        QVERIFY(QTest::qWaitForWindowExposed(started.window.get()));
        QTest::keyClick(started.window.get(), Qt::Key_Escape);
        QTest::qWait(100);
        QVERIFY(started.window->isVisible());
    }

    // A page answers the scripts still running in it with nothing when it is
    // destroyed: those answers must reach no one and show nothing.
    void closingWithScriptsUnansweredReportsNothing() {
        ProgramFixture fixture;
        StartedWindow started(fixture);
        QVERIFY(QTest::qWaitForWindowExposed(started.window.get()));
        auto* beginner = static_cast<CStudyPageDlg*>(started.window->page(CTavelinDlg::TabBeginner));
        QVERIFY(loadPage(beginner->browser(), "<p id='p'>中文</p>"));
        // The start has already shown its message about the engines, so the end is compared with
        // this list and not with an empty one.
        const QStringList shownAtStart = started.boxes.texts();
        bool answered = false;
        beginner->document().GetInnerHtml(u"p", [&answered](std::optional<QString>) { answered = true; });
        static_cast<CBrowserDlg*>(started.window->page(CTavelinDlg::TabBrowser))->InjectDictionary();
        // The test runs no event loop between the two script calls and this line, so the answers
        // are still outstanding. The window is destroyed here rather than at the end of the test
        // because answered is captured by reference and boxes is read afterwards; both must still
        // exist.
        started.window.reset();
        QVERIFY(!answered);
        QCOMPARE(started.boxes.texts(), shownAtStart);
    }
};

TAVELIN_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
