// The Examples, HSK and Review pages in the real program on the prepared
// program folder (real dictionary, corpus, HSK list and engines), driven with
// the mouse as a learner would. Pictures of the three pages are kept under
// the build folder.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/pages/dialogs/example_dlg.h"
#include "gui_test_main.h"
#include "lexicon/character_maps.h"
#include "save_picture.h"
#include "platform/settings_store.h"
#include "study_program.h"
#include "tests/support/models_required.h"

namespace {

// An upper limit in milliseconds: the waits that use it poll and go on as soon as their condition
// holds.
constexpr int kPageWait = 20000;
// The text must hold kStudiedWord as a word of its own, since the page is searched for a span with
// exactly that text.
const QString kStudyText = QStringLiteral("我们明天去北京学习汉语。");
const QString kStudiedWord = QStringLiteral("学习");

// The element's middle in the browser, after scrolling it into view; nothing when it is missing.
std::optional<QPoint> ElementMiddle(CPageView* browser, const QString& selector) {
    // The selector is placed inside a double-quoted script string, so it must not hold a double
    // quote itself. Callers therefore write attribute values bare, as in input[value=reveal].
    const QVariant box = StudyProgram::Evaluate(
        browser->page(), QStringLiteral("(function(){var e=document.querySelector(\"%1\");"
                                        "if(!e)return null;e.scrollIntoView({block:'center'});"
                                        "var b=e.getBoundingClientRect();"
                                        "return [b.left+b.width/2,b.top+b.height/2];})()")
                             .arg(selector));
    // A missing element gives null, which becomes an empty list and fails the size check. The two
    // numbers are relative to the visible part of the page, so they are read after the scrolling.
    // They match widget coordinates only at zoom 1, which the last test restores on each page it
    // enlarges.
    const QVariantList middle = box.toList();
    if (middle.size() != 2) return std::nullopt;
    return QPoint(qRound(middle[0].toDouble()), qRound(middle[1].toDouble()));
}

// Events of their own, as QTest's are spaced so that two of its clicks never make a double click.
void SendMouse(QWidget* surface, QEvent::Type type, QPoint at, quint64 time) {
    // Qt's list of held buttons describes the state after the event, so the button being released
    // is no longer in it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(time);
    QApplication::sendEvent(surface, &event);
}

// Returns false when the selector finds nothing, which the callers turn into a failure with
// QVERIFY. True means only that the events were sent; what the page does with them has to be
// waited for.
bool Click(CPageView* browser, const QString& selector, bool twice = false) {
    // Kept between calls so that the event times rise through the whole run, whichever page is
    // clicked.
    static quint64 time = 1'000'000;
    const std::optional<QPoint> at = ElementMiddle(browser, selector);
    if (!at) return false;
    QWidget* surface = browser->focusProxy();
    QTest::mouseMove(surface, *at);
    // Ten seconds of event time separate two calls, so their clicks can't join into a double
    // click, while the clicks within one call are close enough to do so. From 1,000,000, a double
    // click presses at 1,010,020 and 1,010,060 and releases 20 ms after each press. No real time
    // is spent.
    time += 10'000;
    for (int click = 0; click < (twice ? 2 : 1); ++click) {
        SendMouse(surface, QEvent::MouseButtonPress, *at, time += 20);
        SendMouse(surface, QEvent::MouseButtonRelease, *at, time += 20);
    }
    return true;
}

}  // namespace

// The tests share one running program and its lists, and Qt Test runs them in the order they are
// declared. That order matters: the HSK test chooses the word that the Review test expects, and
// the first test marks its word as known, not to-learn, which leaves that choice alone on the
// to-learn list.
class LearningPagesEndToEnd : public QObject {
    Q_OBJECT

private:
    CPageView* browser(int tab) const { return window_->page(tab)->browser(); }
    QVariant Script(int tab, const QString& script) const { return StudyProgram::Evaluate(program_->Page(tab), script); }
    std::string Gbk(const QString& text) const {
        return lexicon::unicodeToGbk(window_->lexicon()->maps, text.toStdU16String());
    }

    std::unique_ptr<StudyProgram> program_;
    // Borrowed from program_, so it is valid only from initTestCase until cleanupTestCase resets
    // the program.
    CTavelinDlg* window_ = nullptr;
    QString hskWord_;  // the HSK word the HSK page marks to-learn

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared() || !std::filesystem::exists(StudyProgram::Folder() / "data" / "population.dat"))
            QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        program_ = std::make_unique<StudyProgram>();
        QVERIFY(program_->exposed);
        window_ = program_->window.get();
        // The Review test expects the word marked on the HSK page to be the first one shown, which
        // relies on no other to-learn word being there at the start.
        QVERIFY(window_->lexicon()->learner.lists.toLearnWords.empty());
    }

    void cleanupTestCase() {
        // program_ is still null when initTestCase skipped. The messages belong to the program, so
        // they are logged before it goes.
        if (program_)
            for (const QString& text : program_->boxes.texts()) qInfo("message: %s", qPrintable(text));
        program_.reset();
    }

    void doubleClickOnTheBeginnerPageListsTheWordsExamples() {
        QVERIFY(program_->Study(kStudyText));
        QCOMPARE(window_->currentTab(), int(CTavelinDlg::TabBeginner));
        // Looks among the spans whose id begins with k for one whose whole text is the word, and
        // gives the id of the first, or an empty string while there is none. The same script
        // serves the Beginner page and the Examples page.
        const QString findWord = QStringLiteral("Array.from(document.querySelectorAll('span[id^=k]'))"
                                                ".filter(function(e){return e.textContent=='%1';})"
                                                ".map(function(e){return e.id;})[0]||''")
                                     .arg(kStudiedWord);
        QString id;
        // The assignment inside the condition keeps the id from the poll that succeeded, so the
        // page needn't be asked again.
        QTRY_VERIFY_WITH_TIMEOUT(!(id = Script(CTavelinDlg::TabBeginner, findWord).toString()).isEmpty(), kPageWait);

        QVERIFY(Click(browser(CTavelinDlg::TabBeginner), "#" + id, true));
        QTRY_COMPARE_WITH_TIMEOUT(window_->currentTab(), int(CTavelinDlg::TabExamples), kPageWait);
        auto* examples = static_cast<CExampleDlg*>(window_->page(CTavelinDlg::TabExamples));
        QCOMPARE(examples->wordBox()->text(), kStudiedWord);
        QVERIFY(examples->wordBox()->isEnabled());  // the learner may type a search
        // The page begins right below the search band, so the band covers none of it.
        QCOMPARE(browser(CTavelinDlg::TabExamples)->geometry().top(), CExampleDlg::kSearchBandHeight);

        const std::vector<lexicon::ExampleSentence>& shown = window_->shownExamples();
        QVERIFY(!shown.empty());
        QVERIFY(shown.size() <= 20);
        // Counts the first word of each sentence: an id such as k2-0 is word 0 of sentence 2,
        // while k1-10 ends in 10 and is left out. The total must equal the number of sentences the
        // window holds.
        const QString count = QStringLiteral("document.querySelectorAll('span[id$=\"-0\"][id^=k]').length");
        QTRY_COMPARE_WITH_TIMEOUT(Script(CTavelinDlg::TabExamples, count).toInt(), int(shown.size()), kPageWait);
        // Every sentence holds the word, highlighted.
        const QString highlighted = QStringLiteral(
            "Array.from(document.querySelectorAll('font[color]')).filter(function(e){"
            "return e.textContent=='%1'&&getComputedStyle(e).color=='rgb(255, 126, 0)';}).length")
                                        .arg(kStudiedWord);
        // At least, not exactly, because one sentence may hold the word more than once.
        QVERIFY(Script(CTavelinDlg::TabExamples, highlighted).toInt() >= int(shown.size()));

        // The highlighted word's pop-up marks the bare word as known.
        const QString keyword = Script(CTavelinDlg::TabExamples, findWord).toString();
        QVERIFY(!keyword.isEmpty());
        // A word's span, its pop-up and the pop-up's buttons share one number. Dropping the k from
        // k0-3 leaves 0-3, which gives popup0-3 and review_known_0-3.
        const QString popup = keyword.mid(1);
        QVERIFY(Click(browser(CTavelinDlg::TabExamples), "#" + keyword));
        QTRY_VERIFY_WITH_TIMEOUT(
            Script(CTavelinDlg::TabExamples, "getComputedStyle(document.getElementById('popup" + popup + "')).display")
                    .toString() == "block",
            kPageWait);
        QVERIFY(Click(browser(CTavelinDlg::TabExamples), "#review_known_" + popup));
        QTRY_VERIFY_WITH_TIMEOUT(window_->lexicon()->learner.lists.knownWords.contains(Gbk(kStudiedWord)), kPageWait);
        // Gives the page time to paint the change before the picture is taken.
        QTest::qWait(300);
        SavePicture(*window_, "examples-page.png");
    }

    void theHiddenButtonSearchesForTheSegmentedBoxText() {
        auto* examples = static_cast<CExampleDlg*>(window_->page(CTavelinDlg::TabExamples));
        // A hidden button still answers click() as long as it is enabled, so the test can use it
        // without showing it.
        QVERIFY(examples->rebuildButton()->isHidden());
        // The wide space inside the word and the plain one after it must not matter: the search
        // still has to find 北京 as one word.
        examples->SetExamplesWord(QStringLiteral("北\u3000京 "));
        examples->rebuildButton()->click();
        const std::vector<lexicon::ExampleSentence>& shown = window_->shownExamples();
        // Without this check an empty result would pass the loop below, which would then have
        // nothing to test.
        QVERIFY(!shown.empty());
        for (const lexicon::ExampleSentence& sentence : shown)
            QVERIFY(std::ranges::count(sentence.chineseWords, Gbk(QStringLiteral("北京"))) > 0);
        // The page before this one was full of 学习, so its absence together with 北京 tells that the
        // new page has replaced it. The sentences themselves were already there when click()
        // returned; only the browser needs the wait.
        QTRY_VERIFY_WITH_TIMEOUT(Script(CTavelinDlg::TabExamples, "document.body.innerText.indexOf('学习') < 0 && "
                                                                  "document.body.innerText.indexOf('北京') > 0")
                                     .toBool(),
                                 kPageWait);
    }

    void pinyinWithoutTonesTypedAfterCtrlKFindsTheWordAndItsSentences() {
        auto* examples = static_cast<CExampleDlg*>(window_->page(CTavelinDlg::TabExamples));
        // Starts on another tab, so that the change to Examples can come only from the shortcut.
        // The window has to be active for the keys to reach it.
        window_->ShowPage(CTavelinDlg::TabBeginner);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keySequence(window_, QKeySequence(Qt::CTRL | Qt::Key_K));
        QTRY_COMPARE_WITH_TIMEOUT(window_->currentTab(), int(CTavelinDlg::TabExamples), kPageWait);
        // Waited for separately from the tab, as the typing below is meant for a box that already
        // has the focus.
        QTRY_VERIFY_WITH_TIMEOUT(examples->wordBox()->hasFocus(), kPageWait);
        QTest::keyClicks(examples->wordBox(), QStringLiteral("xuexi"));
        QTest::keyClick(examples->wordBox(), Qt::Key_Return);
        const QString entry = QStringLiteral("(document.getElementById('search-entry') || {textContent: ''}).textContent");
        QTRY_VERIFY_WITH_TIMEOUT(Script(CTavelinDlg::TabExamples, entry).toString().startsWith(kStudiedWord), kPageWait);
        QVERIFY(Script(CTavelinDlg::TabExamples, entry).toString().contains(QStringLiteral("xué")));
        QVERIFY(Script(CTavelinDlg::TabExamples, entry).toString().contains(QStringLiteral("to study")));
        const std::vector<lexicon::ExampleSentence>& shown = window_->shownExamples();
        QVERIFY(!shown.empty());
        for (const lexicon::ExampleSentence& sentence : shown)
            QVERIFY(std::ranges::count(sentence.chineseWords, Gbk(kStudiedWord)) > 0);
        // English finds it too, and another match's link shows that word's entry instead.
        // The old page carries a mark, so that the wait is for the new one.
        QVERIFY(Script(CTavelinDlg::TabExamples, "document.body.dataset.old = '1'").isValid());
        examples->SearchFor(QStringLiteral("study"));
        // The body is tested first because it may be null while a page loads. The mark set above
        // disappears with the old document, which matters because both searches show 学习 as the
        // entry and the entry's text alone couldn't tell the two pages apart.
        const QString newPage = QStringLiteral("document.body && !document.body.dataset.old && ");
        QTRY_VERIFY_WITH_TIMEOUT(Script(CTavelinDlg::TabExamples, newPage + "document.querySelector('.search_result a') !== null")
                                     .toBool(),
                                 kPageWait);
        QVERIFY(Script(CTavelinDlg::TabExamples, entry).toString().startsWith(kStudiedWord));
        const QString other =
            Script(CTavelinDlg::TabExamples, "document.querySelector('.search_result a').textContent").toString();
        // The link must lead to a different word, or the entry would already match before the
        // click and the wait below would prove nothing.
        QVERIFY(!other.isEmpty() && other != kStudiedWord);
        QVERIFY(Click(browser(CTavelinDlg::TabExamples), ".search_result a"));
        QTRY_VERIFY_WITH_TIMEOUT(Script(CTavelinDlg::TabExamples, entry).toString().startsWith(other), kPageWait);
        // Following a link also rewrites the search box, so the box and the entry name the same
        // word.
        QCOMPARE(examples->wordBox()->text(), other);
    }

    void theHskPageFramesAWordRedOnceItIsMarkedToLearn() {
        window_->ShowPage(CTavelinDlg::TabHsk);
        // Gives an empty string until the head exists, so the wait below polls without a script
        // error. The text is kept to be compared again after the word is marked.
        const QString head = QStringLiteral("(document.getElementById('HskHead')||{}).innerText||''");
        QString headText;
        QTRY_VERIFY_WITH_TIMEOUT(!(headText = Script(CTavelinDlg::TabHsk, head).toString()).isEmpty(), kPageWait);
        // Nine shares are expected in the head, each with exactly two decimals, as in 12.34%
        // known.
        QCOMPARE(headText.count(QRegularExpression(QStringLiteral("\\d+\\.\\d\\d% known"))), 9);
        QVERIFY(Script(CTavelinDlg::TabHsk, "document.querySelectorAll('#HskLevel span[id^=k0-]').length").toInt() >
                100);

        const QString wordId = QStringLiteral("k0-3");
        // The word itself is read from the page, so the test doesn't depend on which word the list
        // has at this place.
        hskWord_ = Script(CTavelinDlg::TabHsk, "document.getElementById('k0-3').textContent").toString();
        QVERIFY(!hskWord_.isEmpty());
        QVERIFY(Click(browser(CTavelinDlg::TabHsk), "#" + wordId));
        QTRY_VERIFY_WITH_TIMEOUT(
            Script(CTavelinDlg::TabHsk, "getComputedStyle(document.getElementById('popup0-3')).display").toString() ==
                "block",
            kPageWait);
        QVERIFY(Click(browser(CTavelinDlg::TabHsk), "#review_tolearn_0-3"));
        // The frame is read as the computed colour, which comes back in rgb form however the page
        // wrote it. It changes in the page already shown, without a reload.
        QTRY_COMPARE_WITH_TIMEOUT(
            Script(CTavelinDlg::TabHsk, "getComputedStyle(document.getElementById('k0-3')).borderTopColor").toString(),
            QStringLiteral("rgb(227, 23, 13)"), kPageWait);
        QVERIFY(window_->lexicon()->learner.lists.toLearnWords.contains(Gbk(hskWord_)));
        // The head keeps its counts until Refresh.
        QCOMPARE(Script(CTavelinDlg::TabHsk, head).toString(), headText);
        QTest::qWait(300);
        SavePicture(*window_, "hsk-page.png");
    }

    void theReviewPageRevealsTheWordAndItsHiddenTranslation() {
        // The word stays empty when the HSK test ended before it read one, and then there is
        // nothing to look for here.
        if (hskWord_.isEmpty()) QSKIP("the HSK page marked no word");
        window_->ShowPage(CTavelinDlg::TabReview);
        const QString firstWord = QStringLiteral("(document.getElementById('k0-0')||{}).textContent||''");
        QTRY_COMPARE_WITH_TIMEOUT(Script(CTavelinDlg::TabReview, firstWord).toString(), hskWord_, kPageWait);

        QVERIFY(Click(browser(CTavelinDlg::TabReview), "input[value=reveal]"));
        const QString box = QStringLiteral("document.getElementById('q0-0').innerText");
        // The box is filled after the click, so its text is polled until the sentences are there
        // and only then read for the other parts.
        QTRY_VERIFY_WITH_TIMEOUT(Script(CTavelinDlg::TabReview, box).toString().contains("Example Sentences"),
                                 kPageWait);
        const QString boxText = Script(CTavelinDlg::TabReview, box).toString();
        QVERIFY(boxText.contains("Definition"));
        QVERIFY(boxText.contains(QChar(0x2460)));  // the first numbered definition
        QVERIFY(Script(CTavelinDlg::TabReview, "document.querySelectorAll('#q0-0 input[value=English]').length")
                    .toInt() > 0);
        const QString hidden = QStringLiteral("getComputedStyle(document.getElementById('qe0')).display");
        // The translation has to start hidden, or its being visible after the click would say
        // nothing about the button.
        QCOMPARE(Script(CTavelinDlg::TabReview, hidden).toString(), QStringLiteral("none"));

        // The selector finds the first such button in the box, which belongs to the first sentence
        // and so to the translation qe0.
        QVERIFY(Click(browser(CTavelinDlg::TabReview), "#q0-0 input[value=English]"));
        QTRY_VERIFY_WITH_TIMEOUT(Script(CTavelinDlg::TabReview, hidden).toString() != "none", kPageWait);
        // Being shown isn't enough: a visible element without text would have passed the wait
        // above.
        QVERIFY(!Script(CTavelinDlg::TabReview, "document.getElementById('qe0').innerText").toString().trimmed().isEmpty());
        QTest::qWait(300);
        SavePicture(*window_, "review-page.png");
    }

    void eachLearningPageKeepsTheLearnersOwnSize() {
        struct Page {
            int tab;
            const char* setting;
        };
        // Each tab is paired with the name under which its size is stored. The name is also the
        // failure message, so a failing page can be told from the others.
        const Page pages[] = {{CTavelinDlg::TabExamples, "zoom_examples"},
                              {CTavelinDlg::TabHsk, "zoom_hsk"},
                              {CTavelinDlg::TabReview, "zoom_review"}};
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        for (const Page& page : pages) {
            window_->ShowPage(page.tab);
            CPageView* view = browser(page.tab);
            view->setFocus();
            // The focus may go to a widget inside the view, so the test accepts any descendant and
            // sends the keys there. Without the null check, a moment with no focus at all would be
            // passed on to isAncestorOf.
            QTRY_VERIFY(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
            // One step goes from 1.0 to 1.1, compared loosely because 1.1 has no exact binary
            // form. The setting holds whole percent, here 110, and a missing setting reads as 0
            // and fails.
            QTRY_VERIFY2(qFuzzyCompare(view->zoomFactor(), 1.1), page.setting);
            QCOMPARE(platform::RegReadInt(QString::fromLatin1(page.setting)).value_or(0), 110);
            // Back to 100 % before the next page, which also shows that the reset is stored and
            // not just applied.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
            QTRY_VERIFY2(qFuzzyCompare(view->zoomFactor(), 1.0), page.setting);
            QCOMPARE(platform::RegReadInt(QString::fromLatin1(page.setting)).value_or(0), 100);
        }
    }
};

TAVELIN_GUI_TEST_MAIN(LearningPagesEndToEnd)

#include "learning_pages_e2e_test.moc"
