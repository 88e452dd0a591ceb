/*
 * Drives the program's main window with synthetic mouse and key input while a local server feeds
 * its browser tab small Chinese pages, and checks the dictionary pop-up, status line, tabs,
 * clipboard and settings that result. One window, server and program folder are set up before the
 * first test and shared by the rest, so settings, history and the last loaded page carry over. A
 * typical test opens a page, waits for the dictionary to be injected, hovers a character by
 * element id and offset, then reads the pop-up back out of the page with a script. The page
 * answers asynchronously, so expected changes are polled for, while a check that nothing happened
 * usually waits a fixed time first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEngineProfile>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/browser/browser_dlg.h"
#include "app/shell/en_tab_ctrl.h"
#include "app/frame/page_view.h"
#include "app/shell/tavelin_dlg.h"
#include "app/shell/url_schemes.h"
#include "app/browser/core/start_page.h"
#include "app/study/dialogs/import_dlg.h"
#include "browser_lexicon_fixture.h"
#include "gui_test_main.h"
#include "lexicon/character_maps.h"
#include "local_server.h"
#include "message_box_watcher.h"
#include "page_driver.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "program_fixture.h"

using namespace page_driver;

namespace {

// The charset makes the page read the UTF-8 bytes of these literals as Chinese. The title doubles
// as a marker: dictionaryTextIsShownAsText checks that it is still 中文 after an entry containing
// markup has been shown.
const QByteArray kHead = "<!DOCTYPE html><html><head><meta charset='utf-8'><title>中文</title></head>";
// Fixed sizes make positions predictable. With square 32px glyphs and a 10px left margin, the
// character at offset 2 starts at x = 10 + 2 * 32 = 74 and has its centre at 90.
const QByteArray kStyle = "<style>body { margin: 0; font-size: 32px; } p { margin: 0 0 8px 10px; }</style>";

QByteArray Html(const QByteArray& body) { return kHead + "<body>" + kStyle + body + "</body></html>"; }

// A snapshot of the pop-up, in the page's viewport coordinates. A default one means that the page
// has no pop-up: its empty display differs from both "block" and "none".
struct PopupState {
    QString display;
    QString html;
    // The single character under the pointer, not the dictionary word found for it; WordShown
    // gives that.
    QString word;
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
    // How many elements carry the pop-up's id. More than one would mean that a second injection
    // added a duplicate.
    int popups = 0;
};

// Gathers the values in one script run, so that they describe the same moment. Separate calls
// could mix the position of one lookup with the text of the next.
PopupState Popup(QWebEnginePage* page) {
    const QVariantList state =
        Evaluate(page, QStringLiteral("(function() {"
                                      "var p = document.getElementById('tavelin_popup');"
                                      "if (!p) return [];"
                                      "var r = p.getBoundingClientRect();"
                                      "return [p.style.display, p.innerHTML,"
                                      " document.getElementById('tavelin_word').textContent,"
                                      " r.top, r.left, r.width, r.height,"
                                      " document.querySelectorAll('#tavelin_popup').length];"
                                      "})()"))
            .toList();
    // Without a pop-up the script returns an empty list. The default state then fails the
    // comparison, and a surrounding QTRY_COMPARE simply asks again.
    if (state.size() != 8) return {};
    return {state[0].toString(), state[1].toString(), state[2].toString(), state[3].toDouble(), state[4].toDouble(),
            state[5].toDouble(), state[6].toDouble(), state[7].toInt()};
}

}  // namespace

// Qt Test runs the private slots in the order of declaration, and some tests depend on it: the
// first two read the start page that initTestCase left loaded.
class BrowserPageTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the folders handed to the window outlive the
    // rest.
    std::unique_ptr<ProgramFixture> fixture_;
    // The lexicon is given the raw pointer, so this object must live until cleanupTestCase has
    // taken it back.
    std::unique_ptr<platform::MessageBoxReporter> reporter_;
    std::unique_ptr<MessageBoxWatcher> boxes_;
    std::unique_ptr<PageSchemeHandler> schemes_;
    std::unique_ptr<CTavelinDlg> window_;
    std::unique_ptr<LocalServer> server_;

    static QUrl StartPage() { return QUrl(QString::fromStdU16String(std::u16string(browser::kStartPageAddress))); }

    // The cast is unchecked and relies on the TabBrowser index holding a CBrowserDlg. It also
    // needs window_, so these helpers work only between initTestCase and cleanupTestCase.
    CBrowserDlg* page() const { return static_cast<CBrowserDlg*>(window_->page(CTavelinDlg::TabBrowser)); }
    CPageView* view() const { return page()->browser(); }
    QWebEnginePage* web() const { return view()->page(); }

    // Loads the page and waits until the dictionary is in it.
    bool Open(const QByteArray& path) {
        if (!Load(view(), server_->url(path))) return false;
        // The check box serves as the signal that injection is done. It is unchecked on a
        // half-loaded page, as stopOnAHalfLoadedPageInjectsAtOnce verifies, so a page where
        // injection fails makes this return false after 15 seconds.
        return QTest::qWaitFor([this] { return page()->dictionaryBox()->isChecked(); }, 15000);
    }

    // The offset counts characters from zero within the element. The position is asked for anew on
    // each call, so a change of page or zoom between two hovers needs no extra care.
    void HoverCharacter(const QString& id, int offset) { MoveTo(view(), CharacterCentre(web(), id, offset)); }

    // Reads the first span of the pop-up, which holds the whole word found. Hovering 国 in 中华人民共和国
    // gives all seven characters here, but only 国 in Popup().word. A missing or emptied pop-up
    // gives an empty string, which suits polling.
    QString WordShown() {
        return Evaluate(web(), QStringLiteral("(function() { var w = document.querySelector('#tavelin_popup span');"
                                              " return w ? w.textContent : ''; })()"))
            .toString();
    }

private slots:
    void initTestCase() {
        // Installed before the window is built, so that the handler is in place for the first page
        // it loads.
        InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), new PageSchemeHandler(this));
        fixture_ = std::make_unique<ProgramFixture>();
        // Must come before the window, which is constructed on this program folder and takes its
        // dictionary from there.
        browser::testing::WriteBrowserLexicon(fixture_->program());
        reporter_ = std::make_unique<platform::MessageBoxReporter>();
        // Set ahead of the window too, so that messages raised during its start already go through
        // this reporter.
        lexicon::setReporter(reporter_.get());
        boxes_ = std::make_unique<MessageBoxWatcher>();
        window_ = std::make_unique<CTavelinDlg>(fixture_->program(), fixture_->documents());
        window_->OnInitDialog();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The built-in start page and its injection come first, so that no test takes them for its own page's.
        QTRY_VERIFY_WITH_TIMEOUT(!web()->isLoading() && page()->dictionaryBox()->isChecked(), 15000);
        server_ = std::make_unique<LocalServer>();
        // Offsets in 't' used below: 我们 is 0 and 1, 中华人民共和国 is 2 to 8, 成立 is 9 and 10. The tall
        // empty block keeps the point (400, 400) inside the body but away from any text.
        server_->setPage("/", {Html("<p id='t'>我们中华人民共和国成立了。</p><p id='u'>测试</p>"
                                    "<div style='height: 600px'></div>")});
        // Deliberately short, so that the body ends far above (400, 400), and the seven-character
        // word starts at offset 0.
        server_->setPage("/first", {Html("<p id='t'>中华人民共和国</p>")});
        server_->setPage("/links", {Html("<p><a id='blank' href='/first' target='_blank'>中华</a></p>"
                                         "<p id='t'>人民</p>")});
    }

    void cleanupTestCase() {
        // The window goes first, while the reporter is still installed, in case closing it reports
        // something.
        window_.reset();
        // Clears the lexicon's pointer before reporter_ is destroyed with the test object;
        // otherwise it would dangle.
        lexicon::setReporter(nullptr);
    }

    // Runs before each test. Pixel positions assume a zoom of 100%, and several tests end on the
    // beginner tab, where the browser view would not receive the mouse.
    void init() {
        platform::RegWriteInt(QStringLiteral("font_browser"), 100);
        window_->ShowPage(CTavelinDlg::TabBrowser);
    }

    // Needs the page loaded by initTestCase, so a test that opens another page must not be placed
    // before it.
    void startsOnTheStartPageWithTheDictionaryTexts() {
        // The built-in start page, which needs no network.
        QTRY_COMPARE(page()->addressBox()->text(), QString::fromStdU16String(std::u16string(browser::kStartPageAddress)));
        QCOMPARE(page()->addressBox()->font().pixelSize(), 16);
        QCOMPARE(page()->addressBox()->font().family(), QStringLiteral("Arial"));
        QStringList entries;
        for (int i = 0; i < page()->zoomList()->count(); ++i) entries << page()->zoomList()->itemText(i);
        QCOMPARE(entries, QStringList({"400%", "300%", "250%", "200%", "175%", "150%", "125%", "100%", "75%", "50%"}));
        QCOMPARE(page()->zoomList()->currentText(), QStringLiteral("100%"));
        // The view leaves 40 pixels above for the controls and 20 below for the status line: a tab
        // 700 pixels high gives a view of 640, from y = 40 to 680.
        QCOMPARE(view()->geometry(), QRect(0, 40, page()->width(), page()->height() - 60));
    }

    void theStartPageTellsWhatTheProgramDoesAndStudiesItsSample() {
        QCOMPARE(web()->url(), StartPage());
        QCOMPARE(web()->title(), QStringLiteral("Tavelin"));
        QVERIFY(Evaluate(web(), "document.getElementById('sample').textContent").toString().contains(QStringLiteral("北京")));
        // Its words have the dictionary too.
        QVERIFY(page()->statusPane()->text().endsWith(QStringLiteral("    EX_ok")));
        Click(view(), CharacterCentre(web(), "study_sample", 1));
        QTRY_COMPARE(window_->currentTab(), int(CTavelinDlg::TabBeginner));
        // The sample must arrive in the text tab unchanged, although the click brings the beginner
        // tab to the front.
        QCOMPARE(static_cast<CImportDlg*>(window_->page(CTavelinDlg::TabText))->textEdit()->toPlainText(),
                 QString::fromStdU16String(std::u16string(browser::SampleText())));
    }

    void theStartPageListsTheRecentTextsAndTheFavouritesAsText() {
        // An empty home setting makes the home button go to the built-in start page instead of an
        // address.
        platform::RegWriteText("browser_home", "");
        const std::filesystem::path favourites = fixture_->learnerFile("WebFavourites.txt");
        std::filesystem::create_directories(favourites.parent_path());
        {
            // The inner block closes the file, and so flushes it, before the start page reads it.
            std::ofstream file(favourites, std::ios::binary);
            // Each line is a title and an address separated by "|||". The first title is markup
            // that would change the page title if it became an element; the second entry has a
            // script as its address.
            file << "<img src=x onerror=\"document.title='run'\">|||" << server_->url("/first").toString().toStdString()
                 << "\nscript|||javascript:document.title='run'\n";
        }
        window_->RecordStudiedText(QStringLiteral("<b>人民</b>"));
        // Created before the click, so that a load that finishes quickly cannot be missed.
        QSignalSpy loaded(web(), &QWebEnginePage::loadFinished);
        // The dialog's buttons carry their numeric id as object name, which is how a test finds
        // those without an accessor.
        page()->findChild<QToolButton*>(QString::number(CBrowserDlg::IDC_HOME))->click();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(web()->url(), StartPage());
        // An image's onerror runs some time after the load, so the title is only worth checking
        // after a pause.
        QTest::qWait(300);
        QCOMPARE(Evaluate(web(), "document.querySelectorAll('main img, main b b').length").toInt(), 0);
        QCOMPARE(web()->title(), QStringLiteral("Tavelin"));
        const QStringList favourite = Evaluate(web(), "Array.from(document.querySelectorAll('#favourites li'))"
                                                      ".map(function(e) { return e.textContent; })")
                                          .toStringList();
        QCOMPARE(favourite.size(), 2);
        QVERIFY(favourite[0].startsWith(QStringLiteral("<img src=x")));
        // Two entries but one link: the javascript: address is listed as plain text that cannot be
        // clicked.
        QCOMPARE(Evaluate(web(), "document.querySelectorAll('#favourites a').length").toInt(), 1);
        // querySelector takes the first match, so the text just recorded has to head the list.
        QCOMPARE(Evaluate(web(), "document.querySelector('#recent a').textContent").toString(), QStringLiteral("<b>人民</b>"));

        // A recent text is studied again; a favourite opens.
        QVERIFY(Evaluate(web(), "document.querySelector('#recent a').id = 'r'; 1").toInt() == 1);
        Click(view(), CharacterCentre(web(), "r", 1));
        QTRY_COMPARE(window_->currentTab(), int(CTavelinDlg::TabBeginner));
        window_->ShowPage(CTavelinDlg::TabBrowser);
        QVERIFY(Evaluate(web(), "var a = document.querySelector('#favourites a'); a.id = 'f'; 1").toInt() == 1);
        // A mouse event can only hit what lies inside the viewport, and the favourites may be
        // further down the page.
        Evaluate(web(), "document.getElementById('f').scrollIntoView(); 1");
        Click(view(), CharacterCentre(web(), "f", 1));
        QTRY_COMPARE(web()->url(), server_->url("/first"));
    }

    void aFailedLoadSaysWhyAndNotTheEnginesAddress() {
        // A port where nothing listens.
        QTcpServer closed;
        // Listening without a port number lets the system pick a free one. Closing the server
        // again leaves an address that refuses connections at once, with no wait for a timeout.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString gone = QStringLiteral("http://127.0.0.1:%1/gone").arg(closed.serverPort());
        closed.close();
        view()->setUrl(QUrl(gone));
        QTRY_COMPARE(page()->statusPane()->text(), QStringLiteral("Couldn't load %1: connection refused").arg(gone));
        // The error page gets the dictionary as well, and the message must survive that injection.
        QTRY_VERIFY(page()->dictionaryBox()->isChecked());
        QVERIFY(!page()->statusPane()->text().contains(QStringLiteral("chrome")));
        // The error page's own links are the engine's, not the learner's.
        for (double y = 20; y < 400; y += 20) MoveTo(view(), QPointF(200, y));
        QTest::qWait(200);
        QVERIFY2(!page()->statusPane()->text().contains(QStringLiteral("chrome")), qPrintable(page()->statusPane()->text()));
    }

    void hoveringZhongShowsTheSevenCharacterWord() {
        QVERIFY(Open("/"));
        // A successful injection is noted at the end of the status text, which the failure case in
        // aPageThatRefusesTheElementsIsReported ends with EX_fails instead.
        QVERIFY(page()->statusPane()->text().endsWith(QStringLiteral("    EX_ok")));
        // Offset 2 is 中, the start of the longest match; a shorter word such as 中华 would be the
        // wrong answer.
        HoverCharacter("t", 2);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
        QCOMPARE(WordShown(), QStringLiteral("中华人民共和国"));
        QCOMPARE(page()->lastWord(), QStringLiteral("中华人民共和国"));
        PopupState shown = Popup(web());
        QCOMPARE(shown.word, QStringLiteral("中"));
        QVERIFY(shown.html.contains(QStringLiteral("People's Republic of China")));
        QVERIFY(shown.html.contains(QStringLiteral("color:#A020F0")));
        // Below the character, ten pixels to the left of it.
        const QPointF centre = CharacterCentre(web(), "t", 2);
        QVERIFY2(shown.top > centre.y() + 10 && shown.top < centre.y() + 40, qPrintable(QString::number(shown.top)));
        // The centre less half a glyph is the character's left edge, and the pop-up starts ten
        // pixels before it: 90 - 16 - 10 = 64. Three pixels of slack allow for rounding and font
        // differences.
        QVERIFY(qAbs(shown.left - (centre.x() - 16 - 10)) < 3);

        // Another character of the same word: looked up again, the same word.
        HoverCharacter("t", 8);
        // The character changes while the word stays the same, so waiting for WordShown alone
        // could pass on the old pop-up.
        QTRY_COMPARE(Popup(web()).word, QStringLiteral("国"));
        // From offset 2 to 8 is six glyphs, about 192 pixels, so 100 is a wide margin that still
        // proves the pop-up moved along.
        QTRY_VERIFY(Popup(web()).left > shown.left + 100);
        QCOMPARE(WordShown(), QStringLiteral("中华人民共和国"));
        HoverCharacter("t", 9);
        QTRY_COMPARE(WordShown(), QStringLiteral("成立"));
    }

    // The engine would drop the lookups of a pointer sweeping across hundreds of characters.
    void aFastPointerStillFindsTheWordWhereItStops() {
        QByteArray text;
        // Twelve characters repeated 25 times make 300, so offset n holds the character n % 12 of
        // the phrase.
        for (int i = 0; i < 25; ++i) text += "我们中华人民共和国成立了";
        server_->setPage("/long", {Html("<p id='long' style='font-size: 12px'>" + text + "</p>")});
        QVERIFY(Open("/long"));
        // Slowly enough that each move reaches the page as a move of its own.
        for (int i = 0; i < 290; ++i) {
            HoverCharacter("long", i);
            QTest::qWait(12);
        }
        // 297 = 24 * 12 + 9, which is 成 in the last repetition. The sweep ended at 289, so the
        // lookup for this stop comes on top of those still under way.
        HoverCharacter("long", 297);
        QTRY_COMPARE(Popup(web()).word, QStringLiteral("成"));
        QTRY_COMPARE(WordShown(), QStringLiteral("成立"));
        // 290 = 24 * 12 + 2, the 中 of the same repetition. Going back shows that lookups still
        // work after the sweep.
        HoverCharacter("long", 290);
        QTRY_COMPARE(WordShown(), QStringLiteral("中华人民共和国"));
        QCOMPARE(Popup(web()).display, QStringLiteral("block"));
    }

    void theFirstCharacterOfThePage() {
        QVERIFY(Open("/first"));
        // No text precedes this character, which is the edge case for finding where its word
        // begins.
        HoverCharacter("t", 0);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
        QCOMPARE(WordShown(), QStringLiteral("中华人民共和国"));
    }

    void blankSpaceHidesThePopup() {
        QVERIFY(Open("/"));
        HoverCharacter("t", 3);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
        MoveTo(view(), QPointF(400, 400));
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("none"));
        // The remembered character is cleared along with the display. That is what lets the second
        // hover over the same character, just below, open the pop-up again.
        QCOMPARE(Popup(web()).word, QString());
        // To the right of the last character of a line is blank space too.
        HoverCharacter("t", 3);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
        // The centre of 试 is at about x = 10 + 32 + 16 = 58, so 300 more lands near 358: still
        // within the paragraph's box, but well past its text.
        MoveTo(view(), CharacterCentre(web(), "u", 1) + QPointF(300, 0));
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("none"));
    }

    void blankSpaceBelowAShortBodyHidesThePopup() {
        // The body ends under its one line; the space below belongs to the page only.
        QVERIFY(Open("/first"));
        HoverCharacter("t", 2);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
        // Confirms the premise of the test: if the body reached down to y = 400, this would only
        // repeat the case of blankSpaceHidesThePopup.
        QVERIFY(Evaluate(web(), "document.body.getBoundingClientRect().bottom").toDouble() < 300);
        MoveTo(view(), QPointF(400, 400));
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("none"));
        QCOMPARE(Popup(web()).word, QString());
    }

    // The pop-up holds Chinese text and a link of its own. If its contents were looked up like
    // page text, it would change or move before the learner could reach the link.
    void movingIntoThePopupKeepsIt() {
        QVERIFY(Open("/"));
        HoverCharacter("t", 2);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
        const PopupState shown = Popup(web());
        // Over the pop-up's own Chinese word: nothing is looked up.
        for (double y = shown.top + 5; y < shown.top + shown.height - 2; y += 6)
            MoveTo(view(), QPointF(shown.left + 30, y));
        // Gives an unwanted lookup time to arrive; comparing at once would pass even if one were
        // on its way.
        QTest::qWait(300);
        const PopupState after = Popup(web());
        QCOMPARE(after.display, QStringLiteral("block"));
        QCOMPARE(after.html, shown.html);
        QCOMPARE(after.top, shown.top);
        // Its speaker link speaks the word; the page stays.
        const QVariantList speaker =
            Evaluate(web(), "var r = document.querySelector('#tavelin_popup a').getBoundingClientRect();"
                            " [r.left + r.width / 2, r.top + r.height / 2]")
                .toList();
        // Checked before indexing, since a failed script would give an empty list.
        QCOMPARE(speaker.size(), 2);
        Click(view(), QPointF(speaker[0].toDouble(), speaker[1].toDouble()));
        QTest::qWait(300);
        // The click on the speaker link is handled by the program and must not count as a
        // navigation.
        QCOMPARE(web()->url(), server_->url("/"));
        QCOMPARE(Popup(web()).display, QStringLiteral("block"));
        // Leaving it for another character looks that one up.
        HoverCharacter("u", 0);
        QTRY_COMPARE(WordShown(), QStringLiteral("测试"));
    }

    void dictionaryTextIsShownAsText() {
        QVERIFY(Open("/"));
        HoverCharacter("u", 1);
        QTRY_COMPARE(WordShown(), QStringLiteral("测试"));
        // Time for an image error or a script to run, had the entry's markup become real elements.
        QTest::qWait(200);
        QCOMPARE(Evaluate(web(), "document.querySelectorAll('#tavelin_popup img[src=x], #tavelin_popup script').length")
                     .toInt(),
                 0);
        QCOMPARE(Evaluate(web(), "document.title").toString(), QStringLiteral("中文"));
        // innerHTML shows the bracket as &lt;, which proves that the markup was stored as text and
        // not just filtered out.
        QVERIFY(Popup(web()).html.contains(QStringLiteral("&lt;img src=x")));
    }

    void withTheBoxUncheckedNothingHappens() {
        QVERIFY(Open("/"));
        HoverCharacter("t", 2);
        QTRY_COMPARE(WordShown(), QStringLiteral("中华人民共和国"));
        page()->dictionaryBox()->click();
        // The page keeps the switch as "0" or "1" in the text of this element. Waiting for it
        // matters: a hover sent earlier could still be answered under the old setting.
        QTRY_COMPARE(Evaluate(web(), "document.getElementById('tavelin_on').textContent").toString(), QStringLiteral("0"));
        QVERIFY(!page()->dictionaryBox()->isChecked());
        HoverCharacter("u", 0);
        MoveTo(view(), QPointF(400, 400));
        QTest::qWait(400);
        // Switched off means frozen: neither the new character nor the blank space touches the
        // pop-up, so the old word is still there.
        QCOMPARE(Popup(web()).display, QStringLiteral("block"));
        QCOMPARE(WordShown(), QStringLiteral("中华人民共和国"));
        page()->dictionaryBox()->click();
        QTRY_COMPARE(Evaluate(web(), "document.getElementById('tavelin_on').textContent").toString(), QStringLiteral("1"));
        QVERIFY(page()->dictionaryBox()->isChecked());
        HoverCharacter("u", 0);
        QTRY_COMPARE(WordShown(), QStringLiteral("测试"));
    }

    void aPageWithoutTheSwitchLeavesTheBoxAsItWas() {
        QVERIFY(Open("/first"));
        // The check box mirrors this element, so removing it leaves a click with nothing to
        // switch.
        QVERIFY(Evaluate(web(), "var s = document.getElementById('tavelin_on'); s.parentNode.removeChild(s); 1").toInt() == 1);
        page()->dictionaryBox()->click();  // unchecking fails: checked again
        QTest::qWait(300);
        QVERIFY(page()->dictionaryBox()->isChecked());
    }

    void stopOnAHalfLoadedPageInjectsAtOnce() {
        // The last field makes the server hold the response open after these bytes. The body is
        // therefore left unclosed, and the load stays unfinished although the paragraph can
        // already be parsed.
        server_->setPage("/held", {kHead + "<body>" + kStyle + "<p id='h'>中华人民共和国</p>", "text/html; charset=utf-8", {}, true});
        QSignalSpy finished(web(), &QWebEnginePage::loadFinished);
        view()->setUrl(server_->url("/held"));
        // Waits until the first part has been parsed, so that the stop hits a page with text in it
        // and not an empty one.
        QTRY_VERIFY(Evaluate(web(), "document.getElementById('h') ? 1 : 0").toInt() == 1);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!page()->dictionaryBox()->isChecked());
        page()->OnStop();
        QTRY_VERIFY(page()->dictionaryBox()->isChecked());
        HoverCharacter("h", 1);
        QTRY_COMPARE(WordShown(), QStringLiteral("中华人民共和国"));

        // The document-complete that follows finds the pop-up and only empties it.
        QTRY_VERIFY(finished.count() >= 1);
        // Leaves a marker in the pop-up, so that the emptying by the next injection can be seen.
        Evaluate(web(), "document.getElementById('tavelin_popup').innerHTML = 'kept?'");
        page()->InjectDictionary();
        QTRY_COMPARE(Popup(web()).html, QString());
        QCOMPARE(Popup(web()).popups, 1);
        // The page has no script of its own, so exactly one is the injected one and a repeated
        // injection added no second.
        QCOMPARE(Evaluate(web(), "document.querySelectorAll('script').length").toInt(), 1);
        QVERIFY(page()->dictionaryBox()->isChecked());
    }

    void aVisitedPageReachesNothingElseOfTheProgram() {
        QSignalSpy speakless(web(), &QWebEnginePage::loadFinished);
        // The attempts are 50 ms apart, so that each is made by itself instead of being replaced
        // by the next. The eighth starts at 50 * 7 = 350 ms, well inside the 800 ms waited below.
        server_->setPage("/hostile", {Html("<p id='t'>中华</p><script>"
                                           "['app:knowThis?0-0', 'app:translate?0', 'app:speak?0', "
                                           "'app:studySample', 'app:openRecent?0', "
                                           "'app:review?0-0@2', 'app:gotoAdvanced?0', 'app:fullSearch?x']"
                                           ".forEach(function(a, i) { setTimeout(function() {"
                                           " window.location.assign(a); }, 50 * i); });"
                                           "</script>")});
        // A copy, not a reference, since the list itself is what the page might have changed.
        const auto knownBefore = window_->lexicon()->learner.lists.knownWords;
        const int boxesBefore = boxes_->texts().size();
        QVERIFY(Open("/hostile"));
        QTest::qWait(800);
        QCOMPARE(web()->url(), server_->url("/hostile"));
        QCOMPARE(window_->currentTab(), int(CTavelinDlg::TabBrowser));
        QVERIFY(window_->lexicon()->learner.lists.knownWords == knownBefore);
        QCOMPARE(boxes_->texts().size(), boxesBefore);
        QVERIFY(Evaluate(web(), "document.getElementById('t') ? 1 : 0").toInt() == 1);
    }

    void aVisitedPageShowsTheProgramsPictures() {
        server_->setPage("/picture", {Html("<img id='p' src='res://Tavelin.exe/#2000'>")});
        QVERIFY(Open("/picture"));
        // -1 stands for still loading, and a picture that failed would report 0, so only a decoded
        // one of width 16 passes.
        QTRY_COMPARE(Evaluate(web(), "var p = document.getElementById('p'); p.complete ? p.naturalWidth : -1").toInt(), 16);
    }

    void zoomIsKeptForTheNextPages() {
        QVERIFY(Open("/first"));
        QCOMPARE(view()->zoomFactor(), 1.0);
        const int entry = page()->zoomList()->findText("150%");
        page()->zoomList()->setCurrentIndex(entry);
        // Selecting an entry from code does not emit the combo box's activated signal as a user's
        // choice does, so the handler is called directly.
        page()->OnZoom(entry);
        QCOMPARE(view()->zoomFactor(), 1.5);
        // The setting is stored in percent while the view takes a factor: 150 becomes 1.5.
        QCOMPARE(platform::RegReadInt("font_browser"), std::optional<std::int32_t>(150));
        QVERIFY(Open("/"));
        QCOMPARE(view()->zoomFactor(), 1.5);
        // Holds on a display whose own scale is 1, since the ratio is the product of both.
        QTRY_COMPARE(Evaluate(web(), "window.devicePixelRatio").toDouble(), 1.5);
        // The dictionary still finds its characters at the new scale.
        HoverCharacter("t", 2);
        QTRY_COMPARE(WordShown(), QStringLiteral("中华人民共和国"));
        // Changes only the setting, not the view. The next load has to pick it up, which also puts
        // the zoom back for later tests.
        platform::RegWriteInt("font_browser", 100);
        QVERIFY(Open("/first"));
        QCOMPARE(view()->zoomFactor(), 1.0);
    }

    void aLinkForANewWindowOpensInTheSameView() {
        QVERIFY(Open("/links"));
        const QPointF link = CharacterCentre(web(), "blank", 0);
        MoveTo(view(), link);
        // Hovering a link puts its target in the status line, and this also shows that the pointer
        // is on the link before the click.
        QTRY_COMPARE(page()->statusText(), server_->url("/first").toString());
        QCOMPARE(page()->statusPane()->text(), server_->url("/first").toString());
        QSignalSpy loaded(web(), &QWebEnginePage::loadFinished);
        Click(view(), link);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(web()->url(), server_->url("/first"));
        QCOMPARE(page()->addressBox()->text(), server_->url("/first").toString());
        // Opening in the same view adds to its history, so going back becomes possible, while a
        // fresh navigation leaves nothing to go forward to.
        QTRY_VERIFY(page()->backButton()->isEnabled());
        QVERIFY(!page()->forwardButton()->isEnabled());
        // A script's window goes to the address it asked for.
        QVERIFY(Open("/links"));
        Evaluate(web(), "window.open('/first'); 1");
        QTRY_COMPARE(web()->url(), server_->url("/first"));
    }

    void backForwardAndTheAddressBox() {
        QVERIFY(Open("/first"));
        // The two loads build the history /first, /links that the back button then walks.
        QVERIFY(Open("/links"));
        QTRY_VERIFY(page()->backButton()->isEnabled());
        QSignalSpy loaded(web(), &QWebEnginePage::loadFinished);
        page()->backButton()->click();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(page()->addressBox()->text(), server_->url("/first").toString());
        QTRY_VERIFY(page()->forwardButton()->isEnabled());
        QTRY_VERIFY(page()->dictionaryBox()->isChecked());

        // Enter in the address box navigates; elsewhere it does not.
        page()->addressBox()->setText(server_->url("/links").toString());
        // Return on another control must not take up the address typed above; after the pause the
        // page is still /first.
        QTest::keyClick(page()->zoomList(), Qt::Key_Return);
        QTest::qWait(500);
        QCOMPARE(web()->url(), server_->url("/first"));
        page()->addressBox()->setFocus();
        QTest::keyClick(page()->addressBox(), Qt::Key_Return);
        QTRY_COMPARE(web()->url(), server_->url("/links"));
    }

    void homeGoesToTheHomeSetting() {
        // Read when the button is clicked. It stays set afterwards, so a test that needs the start
        // page from this button has to clear it first.
        platform::RegWriteText("browser_home", server_->url("/first").toString());
        page()->findChild<QToolButton*>(QString::number(CBrowserDlg::IDC_HOME))->click();
        QTRY_COMPARE(web()->url(), server_->url("/first"));
    }

    void ctrlZIsTheProgramsOnEveryPartOfThePage() {
        // Listens in the capture phase, so it counts a z before anything else in the page could
        // stop the event. A count of zero proves that the key never got there.
        server_->setPage("/keys", {Html("<p id='t'>中华</p><input id='i' value='abc'>"
                                        "<script>var keys = 0; document.addEventListener('keydown',"
                                        " function(e) { if (e.key == 'z') keys++; }, true);</script>")});
        QVERIFY(Open("/keys"));
        Evaluate(web(), "document.getElementById('i').focus(); document.getElementById('i').value = 'abcd'; 1");
        view()->setFocus();
        // The web view passes focus to an inner widget that takes the input, so the key is sent to
        // the focus proxy.
        QTest::keyClick(view()->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(300);
        QCOMPARE(Evaluate(web(), "keys").toInt(), 0);
        QCOMPARE(Evaluate(web(), "document.getElementById('i').value").toString(), QStringLiteral("abcd"));
        // The address box does not undo either.
        page()->addressBox()->setText("one");
        page()->addressBox()->selectAll();
        // Typing over the selection replaces "one" by "two". An undo would bring back "one", so
        // finding "two" shows that none took place.
        QTest::keyClicks(page()->addressBox(), "two");
        QTest::keyClick(page()->addressBox(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page()->addressBox()->text(), QStringLiteral("two"));
    }

    void studyAnalysesTheSelectionAndShowsTheBeginnerTab() {
        QVERIFY(Open("/"));
        // A known value, so that the later comparison proves that studying replaced the clipboard.
        QApplication::clipboard()->setText("before");
        Evaluate(web(), "window.getSelection().selectAllChildren(document.getElementById('t')); 1");
        // The selection is made in the page and reaches the view later; studying before that would
        // take the path for no selection.
        QTRY_VERIFY(view()->hasSelection());
        page()->findChild<QPushButton*>(QString::number(CBrowserDlg::IDC_STUDY))->click();
        QCOMPARE(window_->currentTab(), int(CTavelinDlg::TabBeginner));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("我们中华人民共和国成立了。"));
        auto* textPage = static_cast<CImportDlg*>(window_->page(CTavelinDlg::TabText));
        QCOMPARE(textPage->textEdit()->toPlainText(), QStringLiteral("我们中华人民共和国成立了。"));
        QString words;
        // Words are stored in GBK, so each is converted before joining. The slash after each makes
        // the division visible: 13 characters become five words, the full stop among them.
        for (const auto& clause : window_->clauses())
            for (const std::string& word : clause->words)
                words += QString::fromStdU16String(lexicon::gbkToUnicode(window_->lexicon()->maps, word)) + u'/';
        QCOMPARE(words, QStringLiteral("我们/中华人民共和国/成立/了/。/"));

        // Nothing selected: whatever text the clipboard holds is studied.
        window_->ShowPage(CTavelinDlg::TabBrowser);
        Evaluate(web(), "window.getSelection().removeAllRanges(); 1");
        QTRY_VERIFY(!view()->hasSelection());
        QApplication::clipboard()->setText("人民");
        page()->OnStudy();
        QCOMPARE(window_->currentTab(), int(CTavelinDlg::TabBeginner));
        // 人民 is a single word in a single clause, so these counts also show that the previous
        // text's clauses were replaced.
        QCOMPARE(window_->clauses().size(), std::size_t(1));
        QCOMPARE(window_->clauses()[0]->words.size(), std::size_t(1));
    }

    void studyLeavesAnOpenPopupOutOfTheSelection() {
        QVERIFY(Open("/"));
        HoverCharacter("u", 0);
        QTRY_COMPARE(WordShown(), QStringLiteral("测试"));
        // Selecting the whole body takes in the open pop-up too, which is the case that has to be
        // kept out of the copied text.
        Evaluate(web(), "window.getSelection().selectAllChildren(document.body); 1");
        QTRY_VERIFY(view()->hasSelection());
        page()->findChild<QPushButton*>(QString::number(CBrowserDlg::IDC_STUDY))->click();
        QCOMPARE(window_->currentTab(), int(CTavelinDlg::TabBeginner));
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("我们中华人民共和国成立了。")), qPrintable(copied));
        QVERIFY2(!copied.contains(QStringLiteral("HSK")), qPrintable(copied));
        // 测试 stands once in the page and once more in the pop-up, so a count of two would give the
        // pop-up away.
        QCOMPARE(copied.count(QStringLiteral("测试")), 1);
        // Studying closes the pop-up, and the hover below checks that it also forgets the
        // character; otherwise the same one would not be looked up again.
        QCOMPARE(Popup(web()).display, QStringLiteral("none"));
        // The same character shows its pop-up again.
        window_->ShowPage(CTavelinDlg::TabBrowser);
        HoverCharacter("u", 0);
        QTRY_COMPARE(Popup(web()).display, QStringLiteral("block"));
    }

    void aPageThatRefusesTheElementsIsReported() {
        server_->setPage("/svg", {"<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                  "<text x='10' y='50'>中华</text></svg>",
                                  "image/svg+xml"});
        const int before = boxes_->texts().size();
        // Uses Load and not Open, because the box never becomes checked here and Open would wait
        // its full 15 seconds and fail.
        QVERIFY(Load(view(), server_->url("/svg")));
        QTRY_VERIFY(page()->statusPane()->text().endsWith(QStringLiteral("    EX_fails")));
        QVERIFY(!page()->dictionaryBox()->isChecked());
        QTRY_VERIFY(boxes_->texts().size() > before);
        QCOMPARE(boxes_->texts().last(), QStringLiteral("IDispatch not found!"));
    }

    void aPageThatForbidsInlineScriptsStillGetsTheDictionary() {
        // The third field adds a response header, which needs its own line end. Open already
        // covers the injection itself, since it waits for the box; the hover then shows that
        // lookups run under this policy.
        server_->setPage("/strict", {Html("<p id='t'>中华人民共和国</p>"), "text/html; charset=utf-8",
                                     "Content-Security-Policy: script-src 'none'\r\n"});
        QVERIFY(Open("/strict"));
        HoverCharacter("t", 4);
        QTRY_COMPARE(WordShown(), QStringLiteral("中华人民共和国"));
    }

    void everyPagesContextMenuHoldsOnlySelectAllAndCopy() {
        QVERIFY(Open("/first"));
        for (int tab : {CTavelinDlg::TabBrowser, CTavelinDlg::TabBeginner, CTavelinDlg::TabAdvanced,
                        CTavelinDlg::TabExamples, CTavelinDlg::TabHsk, CTavelinDlg::TabReview}) {
            window_->ShowPage(tab);
            CPageView* browser = window_->page(tab)->browser();
            // The inner widget that takes the input may appear only after the tab is shown, and
            // the right click would be lost without it.
            QTRY_VERIFY(browser->focusProxy() != nullptr && browser->focusProxy()->isVisible());
            QTest::qWait(200);
            QStringList items;
            QTimer poll;
            // Polling from a timer also works while a menu runs its own event loop. It notes the
            // entries and closes the menu, so that the next tab starts without an open pop-up.
            connect(&poll, &QTimer::timeout, [&items] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (QAction* action : menu->actions()) items << action->text();
                    menu->close();
                }
            });
            // Started before the click, because a menu that blocks would otherwise keep the poll
            // from ever starting.
            poll.start(50);
            SendMouse(browser, QEvent::MouseButtonPress, QPointF(50, 20), Qt::RightButton);
            SendMouse(browser, QEvent::MouseButtonRelease, QPointF(50, 20), Qt::RightButton);
            QTRY_VERIFY2(!items.isEmpty(), qPrintable(QString::number(tab)));
            QCOMPARE(items, QStringList({"Select All", "Copy"}));
        }
        window_->ShowPage(CTavelinDlg::TabBrowser);
    }
};

TAVELIN_GUI_TEST_MAIN(BrowserPageTest)
#include "browser_page_test.moc"
