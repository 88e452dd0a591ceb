// The study pages in the real program with the real models: study a text,
// open a word's pop-up, translate a clause, mark a word known and see it
// framed, and study a text that tries to inject markup and script.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>

#include "app/study/dialogs/explain_dlg.h"
#include "app/shell/study_file.h"
#include "app/study/html/beginner_page.h"
#include "app/study/html/html_escape.h"
#include "gui_test_main.h"
#include "lexicon/character_maps.h"
#include "platform/settings_store.h"
#include "study_program.h"
#include "tests/support/models_required.h"

namespace {

// Three clauses in two paragraphs: clause 0 ends at the comma, clause 1 at the first full stop,
// and clause 2 is the second line. The tests' element ids count from zero: d2 is the third clause,
// k2-0 its first word and popup2-0 that word's pop-up.
const QString kText = QStringLiteral("我们明天去北京，他很高兴。\n老师说中文很难学。");
constexpr int kBeginner = CTavelinDlg::TabBeginner;
constexpr int kAdvanced = CTavelinDlg::TabAdvanced;

// The text as a quoted JavaScript string, for putting into a script.
QString Js(const QString& text) { return QString::fromStdU16String(study::JsStringLiteral(text.toStdU16String())); }

}  // namespace

// The tests share one program and run in the order they are declared. Several use the clauses that
// an earlier test studied, and the settings, known words and zoom they change stay for the tests
// that follow, so a test that switches something on should switch it off again.
class StudyPagesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StudyProgram> program;

    QWebEnginePage* Beginner() const { return program->Page(kBeginner); }
    QWebEnginePage* Advanced() const { return program->Page(kAdvanced); }
    QVariant Evaluate(QWebEnginePage* page, const QString& script) const { return StudyProgram::Evaluate(page, script); }
    bool WaitFor(QWebEnginePage* page, const QString& script) const { return StudyProgram::WaitFor(page, script); }
    // This is the window's own list, which a new study run fills afresh: do not keep a reference
    // to one of its clauses across Study.
    study::ClauseList& Clauses() const { return program->window->clauses(); }
    // The clauses hold their words in GBK, so they are converted before being compared with the
    // page's text. Both numbers count from zero and are not checked.
    QString Word(int clause, int word) const {
        return QString::fromStdU16String(
            lexicon::gbkToUnicode(program->window->lexicon()->maps, Clauses()[clause]->words[word]));
    }

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data and engines");
        program = std::make_unique<StudyProgram>();
        QVERIFY(program->exposed);
        QVERIFY(program->window->lexicon());
        // Without its engines the program could not cut text into words or translate it; checking
        // here gives one clear failure in place of many later ones.
        QVERIFY(program->window->lexicon()->engines.segmentEntry);
        QVERIFY(program->window->lexicon()->engines.translateEntry);
    }

    void cleanupTestCase() { program.reset(); }

    void pastedTextIsStudiedIntoClauses() {
        CImportDlg* text = program->TextPage();
        text->OnClear();
        // The traditional 我們 in front joins the first clause, so the text still gives three
        // clauses.
        QApplication::clipboard()->setText(QStringLiteral("我們") + kText);
        text->OnPaste();
        QCOMPARE(text->textEdit()->toPlainText(), QStringLiteral("我們") + kText);
        // The pasted text stays as it was, while the other box adds the simplified form of the
        // changed character in brackets; the five characters compared are 我, 們, the brackets and
        // 们.
        QCOMPARE(text->traditionalEdit()->toPlainText().left(5), QStringLiteral("我們(们)"));
        QVERIFY(program->Study(text->textEdit()->toPlainText()));
        QCOMPARE(program->window->currentTab(), kBeginner);
        QVERIFY(text->processingLabel()->isHidden());
        QCOMPARE(Clauses().size(), std::size_t(3));
        QCOMPARE(Evaluate(Beginner(), "document.querySelectorAll('.reading span.clause[id^=d]').length").toInt(), 3);
        // k with a single number is the paragraph's number, shown at its first clause only. Clause
        // 0 opens paragraph 1 and has k0; clause 1 goes on in the same paragraph and has no k1;
        // clause 2 opens paragraph 2, so its text starts with "2老师".
        QCOMPARE(Evaluate(Beginner(), "document.getElementById('k0').textContent").toString(), QStringLiteral("1"));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('k1') === null").toBool());
        // The text began with 我們; the page shows it in simplified characters.
        QCOMPARE(Evaluate(Beginner(), "document.getElementById('k0-0').textContent").toString(), QStringLiteral("我们"));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('d2').textContent").toString().startsWith("2老师"));
        // Two paragraphs, the comma clause flowing on in the first one's line.
        QCOMPARE(Evaluate(Beginner(), "document.querySelectorAll('.reading p.paragraph').length").toInt(), 2);
        QVERIFY(Evaluate(Beginner(), "document.getElementById('d0').getBoundingClientRect().top =="
                                     " document.getElementById('d1').getBoundingClientRect().top")
                    .toBool());
        // A clause's tools show while the pointer is on it.
        QCOMPARE(Evaluate(Beginner(), "getComputedStyle(document.querySelector('#d0 .tools')).display").toString(),
                 QStringLiteral("none"));
        // The class "current" stands in for the pointer, which a script cannot move. It is taken
        // off again so that the later checks find the page as it was.
        Evaluate(Beginner(), "document.getElementById('d0').classList.add('current')");
        QVERIFY(Evaluate(Beginner(), "getComputedStyle(document.querySelector('#d0 .tools')).display != 'none'").toBool());
        Evaluate(Beginner(), "document.getElementById('d0').classList.remove('current')");
        // The three icons of each clause are the program's own 16x16 pictures, loaded when the tools show.
        Evaluate(Beginner(), "document.getElementById('d0').classList.add('current')");
        // A picture that failed to load is "complete" as well, but its natural width is 0, so both
        // conditions are needed.
        QVERIFY(WaitFor(Beginner(), "Array.from(document.querySelectorAll('#d0 img')).every(function (p) {"
                                    "  return p.complete && p.naturalWidth == 16; })"));
        Evaluate(Beginner(), "document.getElementById('d0').classList.remove('current')");
        // "every" is also true of an empty list; this count proves that there were pictures to
        // check.
        QCOMPARE(Evaluate(Beginner(), "document.querySelectorAll('#d0 img').length").toInt(), 3);
        QCOMPARE(Evaluate(Advanced(), "document.querySelectorAll('span[id^=d]').length").toInt(), 3);
        QCOMPARE(Evaluate(Advanced(), "document.getElementById('text-analysis').style.display").toString(), "block");
        // The first counter is the total number of words, and the Advanced page must show the same
        // figure.
        QVERIFY(Evaluate(Advanced(), "document.getElementById('text-analysis').textContent").toString().contains(
            QStringLiteral("Total words: %1").arg(program->TextPage()->wordCounters()[0])));
    }

    void clickedWordShowsItsEntry() {
        // The script ends in "true" because a click returns nothing, and QVERIFY needs a value to
        // show that the script ran through.
        QVERIFY(Evaluate(Beginner(), "document.getElementById('k0-0').click(); true").toBool());
        // The pop-up opens only after the click's script has returned, so it is waited for.
        QVERIFY(WaitFor(Beginner(), "document.getElementById('popup0-0').style.display == 'block'"));
        QString popup = Evaluate(Beginner(), "document.getElementById('popup0-0').innerHTML").toString();
        QString pinyin = Evaluate(Beginner(), "document.querySelector('#popup0-0 .pinyin').textContent").toString();
        // At least one vowel must carry a tone mark; plain letters or tone numbers would not do.
        QVERIFY2(pinyin.contains(QRegularExpression(QStringLiteral("[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ]"))), qPrintable(pinyin));
        QVERIFY(pinyin.contains(QStringLiteral("wǒ")));
        QVERIFY(popup.contains(QStringLiteral("①")));
        QVERIFY(popup.contains(QStringLiteral("HSK")));
        // The button that marks this word as known; knownWordIsFramedOnTheAdvancedPage clicks it.
        QVERIFY(popup.contains(QStringLiteral("review_known_0-0")));
        // Placed under the word, in the page.
        QVERIFY(Evaluate(Beginner(), "var w = document.getElementById('k0-0').getBoundingClientRect();"
                                     "var p = document.getElementById('popup0-0').getBoundingClientRect();"
                                     "p.top >= w.bottom && p.height > 20")
                    .toBool());
    }

    void translatingShowsAlignedPhrasesAndHidesThemAgain() {
        // The class p0+k joins phrase k of clause 0 with its words, so the prefix "p0+" finds all
        // of the clause's phrases.
        const QString phraseSpans = QStringLiteral("document.querySelectorAll('#d0 span[class^=\"p0+\"]')");
        QVERIFY(Evaluate(Beginner(), "document.querySelector('a[href=\"app:translate?0\"]').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), phraseSpans + ".length > 0"));
        QVERIFY(Clauses()[0]->translated);
        const study::CClause& clause = *Clauses()[0];
        QVERIFY(!clause.phraseTexts.empty());
        // Every placed phrase shows its English and its Chinese words under one class.
        for (std::size_t k = 0; k < clause.phraseTexts.size(); ++k) {
            // A phrase with a negative start has no place among the Chinese words, and one without
            // English has nothing to show; neither has a pair to compare.
            if (clause.phraseStarts[k] < 0 || clause.phraseTexts[k].empty()) continue;
            const QString name = QStringLiteral("p0+%1").arg(k);
            // Looked up by class name, since the "+" in it would have to be escaped in a CSS
            // selector. The elements come in document order: the Chinese words first, then the
            // English.
            QStringList parts = Evaluate(Beginner(), QStringLiteral("Array.from(document.getElementsByClassName(%1))"
                                                                    ".map(function (e) { return e.textContent; })")
                                                         .arg(Js(name)))
                                    .toStringList();
            QCOMPARE(parts.size(), 2);
            QString chinese;
            // The end is the phrase's last word, not the one after it: a phrase from 1 to 2 is
            // made of words 1 and 2.
            for (int w = clause.phraseStarts[k]; w <= clause.phraseEnds[k]; ++w) chinese += Word(0, w);
            QCOMPARE(parts[0], chinese);
            // Shown as English is written: no space before punctuation.
            QCOMPARE(parts[1], QString::fromStdString(clause.phraseTexts[k]).replace(QRegularExpression(" ([,.;:!?])"), "\\1"));
        }
        QString english = Evaluate(Beginner(), "document.querySelector('#d0 > .translation').textContent").toString();
        QVERIFY2(english.contains(QRegularExpression(QStringLiteral("[a-z]{2}"))), qPrintable(english));

        // The same link switches the translation off: the phrase spans, the English line and the
        // clause's flag must all go.
        QVERIFY(Evaluate(Beginner(), "document.querySelector('a[href=\"app:translate?0\"]').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), phraseSpans + ".length == 0"));
        QVERIFY(!Clauses()[0]->translated);
        QVERIFY(Evaluate(Beginner(), "document.querySelector('#d0 > .translation') === null").toBool());
    }

    void wholeTextIsTranslatedAndItsWordsKeepTheirPopups() {
        // A fresh run, so that no clause is translated yet and the text is without the pasted 我們.
        // The tests up to doubleClickedWordShowsItsExamples go on with these clauses.
        QVERIFY(program->Study(kText));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('translateAll').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), "document.querySelectorAll('.clause.translated').length == 3"));
        for (const auto& clause : Clauses()) QVERIFY(clause->translated);
        const QStringList english = Evaluate(Beginner(), "Array.from(document.querySelectorAll('.clause > .translation'))"
                                                         ".map(function (e) { return e.textContent; })")
                                        .toStringList();
        // One English line for each clause; the loop below then looks for at least two Latin
        // letters in a row, as the exact wording is up to the model.
        QCOMPARE(english.size(), 3);
        for (const QString& line : english)
            QVERIFY2(line.contains(QRegularExpression(QStringLiteral("[a-z]{2}"))), qPrintable(line));
        // A word of a translated clause opens its pop-up.
        QVERIFY(Evaluate(Beginner(), "document.getElementById('k2-0').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), "document.getElementById('popup2-0').style.display == 'block'"));
        // More than one character, so the entry has really been filled in and the pop-up is not
        // just an empty box.
        QVERIFY(Evaluate(Beginner(), "document.querySelector('#popup2-0 .pinyin').textContent").toString().size() > 1);
    }

    void speakingGivesEveryWordItsColoursBack() {
        const study::CClause& clause = *Clauses()[0];
        const int last = static_cast<int>(clause.words.size()) - 1;
        QVERIFY(Evaluate(Beginner(), "document.querySelector('a[href=\"app:speak?0\"]').click(); true").toBool());
        // Speech takes its time, so the test waits for the clause's last word to have a
        // transparent background and then checks every word from the first.
        QVERIFY(WaitFor(Beginner(), QStringLiteral("document.getElementById('k0-%1').style.backgroundColor"
                                                   " == 'transparent'").arg(last)));
        for (int j = 0; j <= last; ++j) {
            // PosColour gives the hex digits without "#", which QColor needs. The page reports
            // colours in decimal: 1F9A1F would come back as "rgb(31, 154, 31)".
            const QColor colour(QStringLiteral("#") + QString::fromStdU16String(std::u16string(study::PosColour(clause.tags[j]))));
            const QString id = QStringLiteral("document.getElementById('k0-%1').style").arg(j);
            QCOMPARE(Evaluate(Beginner(), id + ".backgroundColor").toString(), QStringLiteral("transparent"));
            QCOMPARE(Evaluate(Beginner(), id + ".color").toString(),
                     QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
        }
    }

    void knownWordIsFramedOnTheAdvancedPage() {
        // A copy of the word in GBK, the form in which the list of known words keeps it.
        const std::string word = Clauses()[0]->words[0];
        // Makes sure that the word starts out unknown, whatever the learner's list holds;
        // otherwise the wait below would end before the click had done anything.
        program->window->lexicon()->learner.lists.knownWords.erase(word);
        QVERIFY(Evaluate(Beginner(), "document.getElementById('k0-0').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), "!!document.getElementById('review_known_0-0')"));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('review_known_0-0').click(); true").toBool());
        // The page's commands run later from the event loop, which qWait keeps going. The loop
        // also ends after five seconds without success, hence the check after it.
        for (int waited = 0; waited < 5000 && !program->window->lexicon()->learner.lists.knownWords.contains(word); waited += 50)
            QTest::qWait(50);
        QVERIFY(program->window->lexicon()->learner.lists.knownWords.contains(word));

        QVERIFY(Evaluate(Beginner(), "document.querySelector('a[href=\"app:gotoAdvanced?0\"]').click(); true").toBool());
        // Going to a clause on the other page gives it a wheat background. The style may hold more
        // than the colour, so the colour is searched for in it.
        QVERIFY(WaitFor(Advanced(), "document.getElementById('d0').style.background.indexOf('rgb(245, 222, 179)') >= 0"));
        QCOMPARE(program->window->currentTab(), kAdvanced);
        auto* advanced = static_cast<CExplainDlg*>(program->StudyPage(kAdvanced));
        // The word is known by now, but its frame shows only once the box is ticked.
        QVERIFY(!advanced->tagKnown());
        QVERIFY(Evaluate(Advanced(), "document.getElementById('tagKnown').click(); true").toBool());
        // Known words get a royal blue frame. The dialog's flag and the page's box must agree with
        // it.
        QVERIFY(WaitFor(Advanced(), "document.getElementById('k0-0').style.borderColor == 'rgb(65, 105, 225)'"));
        QVERIFY(advanced->tagKnown());
        QVERIFY(Evaluate(Advanced(), "document.getElementById('tagKnown').checked").toBool());
        // A word that was not marked keeps a transparent frame.
        QCOMPARE(Evaluate(Advanced(), "document.getElementById('k0-2').style.borderColor").toString(), "transparent");

        // Marked on this page too, every occurrence follows.
        QVERIFY(Evaluate(Advanced(), "document.getElementById('k2-0').click(); true").toBool());
        // The pop-up works on this page too, with the same ids; the new frame must come without
        // ticking the box again.
        QVERIFY(WaitFor(Advanced(), "!!document.getElementById('review_known_2-0')"));
        QVERIFY(Evaluate(Advanced(), "document.getElementById('review_known_2-0').click(); true").toBool());
        QVERIFY(WaitFor(Advanced(), "document.getElementById('k2-0').style.borderColor == 'rgb(65, 105, 225)'"));

        // The way back: the Beginner page comes to the front with the asked clause, here the
        // second, in a red border.
        QVERIFY(Evaluate(Advanced(), "document.querySelector('a[href=\"app:gotoBasic?1\"]').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), "document.getElementById('d1').style.borderColor == 'rgb(176, 23, 31)'"));
        QCOMPARE(program->window->currentTab(), kBeginner);
    }

    void doubleClickedWordShowsItsExamples() {
        program->window->ShowPage(kBeginner);
        // Sends the page a double-click event of its own making; it bubbles, so a handler on an
        // enclosing element would get it as well.
        QVERIFY(Evaluate(Beginner(), "document.getElementById('k1-0').dispatchEvent("
                                     "new MouseEvent('dblclick', {bubbles: true})); true").toBool());
        // The tab changes only once the event loop runs, so it is polled for up to five seconds.
        for (int waited = 0; waited < 5000 && program->window->currentTab() != CTavelinDlg::TabExamples; waited += 50)
            QTest::qWait(50);
        QCOMPARE(program->window->currentTab(), int(CTavelinDlg::TabExamples));
        // The word box of the Examples tab, found by its object name.
        auto* word = program->window->page(CTavelinDlg::TabExamples)->findChild<QLineEdit*>(QStringLiteral("1000"));
        QVERIFY(word);
        QCOMPARE(word->text(), Word(1, 0));
    }

    void injectedMarkupAndScriptRunNothing() {
        // Each line aims at another place where text could turn into code: a tag with a handler,
        // the end of the page's script, a quoted script argument and a quoted attribute.
        const QString text = QStringLiteral(
            "他说<img/src=\"x\"/onerror=\"alert(1)\">好\n</script><script>alert(2)</script>\n我'); alert(3); ('你\n"
            "\"><b onmouseover=alert(4)>x</b>");
        QVERIFY(program->Study(text));
        // Gives any script that had got in time to run before the page is looked at.
        QTest::qWait(500);
        for (QWebEnginePage* page : {Beginner(), Advanced()}) {
            QCOMPARE(Evaluate(page, "document.title").toString(), QStringLiteral("Untitled Page"));
            // The one script element is the page's own.
            QCOMPARE(Evaluate(page, "document.scripts.length").toInt(), 1);
            // The page's own pictures come from "res:", and it may have mouse handlers of its own;
            // only foreign pictures, error handlers and mouse handlers that begin with "alert" are
            // counted.
            QCOMPARE(Evaluate(page, "document.querySelectorAll('img:not([src^=\"res:\"]), [onerror], [onmouseover^=alert]').length").toInt(), 0);
            // Click, double-click and point at every word.
            QVERIFY(Evaluate(page, "var words = document.querySelectorAll('span[id^=k]');"
                                   "words.forEach(function (w) {"
                                   "  ['click', 'dblclick', 'mouseover', 'mouseout'].forEach(function (t) {"
                                   "    w.dispatchEvent(new MouseEvent(t, {bubbles: true})); }); });"
                                   "words.length > 10")
                        .toBool());
        }
        // The clicks above set off commands that run later, one after the other; the pages are
        // checked again when those have had their turn.
        QTest::qWait(1500);
        for (QWebEnginePage* page : {Beginner(), Advanced()}) {
            QCOMPARE(Evaluate(page, "window.alerts").toInt(), 0);
            QCOMPARE(Evaluate(page, "document.title").toString(), QStringLiteral("Untitled Page"));
            QCOMPARE(Evaluate(page, "document.scripts.length").toInt(), 1);
        }
        // The text may be cut into several words, so they are joined before searching. Finding the
        // markup letter for letter shows that it was kept as text and not dropped.
        QString shown = Evaluate(Advanced(), "Array.from(document.querySelectorAll('span[id^=k]'))"
                                             ".map(function (w) { return w.textContent; }).join('')")
                            .toString();
        QVERIFY2(shown.contains(QStringLiteral("<img/src=\"x\"/onerror=\"alert(1)\">")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("</script><script>alert(2)</script>")));
        QVERIFY(shown.contains(QStringLiteral("我')")));
        // The earlier test marked two words, k0-0 and k2-0. The clicks sent to the words here must
        // not have marked more.
        QVERIFY(program->window->lexicon()->learner.lists.knownWords.size() < 3);
    }

    void openedFilesAreStudiedInTurn() {
        QTemporaryFile first, second;
        QVERIFY(first.open() && second.open());
        // The first file starts with a UTF-8 byte order mark, the second has none; the mark must
        // not turn up in the text.
        first.write("\xEF\xBB\xBF");
        first.write(QStringLiteral("你好吗？").toUtf8());
        second.write(QStringLiteral("我来了。").toUtf8());
        // Closing writes the buffered text to disk so that it can be read. The files themselves
        // stay until the two objects go out of scope.
        first.close();
        second.close();
        StudyFiles(*program->window, {first.fileName(), second.fileName()});
        QVERIFY(program->WaitForStudyPage(kBeginner));
        // The texts follow in the order of the file names, joined by a line break.
        QCOMPARE(program->TextPage()->textEdit()->toPlainText(), QStringLiteral("你好吗？\n我来了。"));
        // Waits for this text's first word, since a page from the study run before has a k0-0 as
        // well.
        QVERIFY(WaitFor(Beginner(), "document.getElementById('k0-0').textContent == '你好'"));
        QCOMPARE(program->window->currentTab(), kBeginner);
    }

    void pinyinOptionPutsPinyinOverTheStudiedText() {
        QVERIFY(program->Study(kText));
        // The pinyin over the first word, or an empty string when it has none, so that "no pinyin"
        // can be compared too.
        const QString firstRuby = QStringLiteral("(function () { var r = document.querySelector('#k0-0 rt');"
                                                 "  return r ? r.textContent : ''; })()");
        QVERIFY(WaitFor(Beginner(), "document.getElementById('pinyinOver') !== null"));
        QCOMPARE(Evaluate(Beginner(), firstRuby).toString(), QString());
        // The page is written again at once: the click's own answer may never come.
        Evaluate(Beginner(), "document.getElementById('pinyinOver').click()");
        // SetReadingAids saves the choice and then has both study pages written again, so the
        // Advanced page must follow without a click of its own.
        QVERIFY(WaitFor(Beginner(), firstRuby + " == 'wǒ'"));
        QVERIFY(WaitFor(Advanced(), firstRuby + " == 'wǒ'"));
        // Every Chinese word of the text has its pinyin over it; punctuation has none.
        QVERIFY(Evaluate(Beginner(), "Array.from(document.querySelectorAll('span[id^=k]')).every(function (w) {"
                                     "  return !/^[\\u4e00-\\u9fff]+$/.test(w.textContent.replace(/[a-z\\u00e0-\\u01dc]/g, ''))"
                                     "    || w.querySelectorAll('rt').length > 0; })")
                    .toBool());
        // The clause's last word is its comma, which stands for the punctuation here.
        const QString comma = QStringLiteral("k0-%1").arg(Clauses()[0]->words.size() - 1);
        QCOMPARE(Word(0, static_cast<int>(Clauses()[0]->words.size()) - 1), QStringLiteral("，"));
        QVERIFY(Evaluate(Beginner(), QStringLiteral("document.getElementById(%1).querySelector('rt') === null").arg(Js(comma)))
                    .toBool());
        // Tones on both: the third tone of 我 is green on the character and the pinyin.
        Evaluate(Beginner(), "var s = document.getElementById('toneColours'); s.value = '3';"
                             "s.dispatchEvent(new Event('change'))");
        // Quoted, because it goes into the script below as a string.
        const QString green = QStringLiteral("'rgb(31, 154, 31)'");
        // The colour is read as computed, so it counts whether it comes from the element or from a
        // style sheet. The test for null covers the time while the page is being replaced.
        QVERIFY(WaitFor(Beginner(), "(function () { var c = document.querySelector('#k0-0 ruby span');"
                                    "  return c !== null && getComputedStyle(c).color == " + green + "; })()"));
        QCOMPARE(Evaluate(Beginner(), "getComputedStyle(document.querySelector('#k0-0 rt')).color").toString(),
                 QStringLiteral("rgb(31, 154, 31)"));
        // The choice must be in the settings as well, since every later page is built from them.
        QCOMPARE(platform::RegReadInt(QStringLiteral("pinyin_over")).value_or(0), 1);
        QCOMPARE(platform::RegReadInt(QStringLiteral("tone_colours")).value_or(0), 3);
        // The next study run keeps the learner's choice; the old page carries a mark, so the wait is for the new one.
        Evaluate(Beginner(), "document.body.dataset.old = '1'");
        QVERIFY(program->Study(kText));
        QVERIFY(WaitFor(Beginner(), "document.body && !document.body.dataset.old && " + firstRuby + " == 'wǒ'"));
        QVERIFY(WaitFor(Beginner(), "document.getElementById('pinyinOver').checked"));
        QVERIFY(WaitFor(Beginner(), "document.getElementById('toneColours') !== null"));
        // Turns the pinyin off for the tests that follow, with the tones at 1, which
        // ReadingAidsFromSettings takes when nothing is stored.
        Evaluate(Beginner(), "document.getElementById('toneColours').value = '1';"
                             "document.getElementById('pinyinOver').click()");
        QVERIFY(WaitFor(Beginner(), firstRuby + " == ''"));
    }

    void translateAsIReadTranslatesTheClausesInView() {
        QString longText;
        // Eighty clauses, d0 to d79, far more than fit in the window, so the last one starts out
        // of view.
        for (int line = 0; line < 80; ++line) longText += QStringLiteral("老师说中文很难学。\n");
        QVERIFY(program->Study(longText));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('translateAsRead').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), "document.getElementById('d0').classList.contains('translated')"));
        QCOMPARE(platform::RegReadInt(QStringLiteral("translate_as_read")).value_or(0), 1);
        // Allows time for a translation that should not come: the last clause must still be
        // untouched while only the top is in view.
        QTest::qWait(500);
        QVERIFY(!Clauses().back()->translated);
        // Scrolling alone must be enough to have the last clause translated.
        Evaluate(Beginner(), "window.scrollTo(0, document.body.scrollHeight)");
        QVERIFY(WaitFor(Beginner(), "document.getElementById('d79').classList.contains('translated')"));
        // The next study run watches from the start.
        QVERIFY(program->Study(kText));
        // The setting is still on and the short text is all in view, so its last clause is
        // translated without any click.
        QVERIFY(WaitFor(Beginner(), "document.getElementById('d2').classList.contains('translated')"));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('translateAsRead').click(); true").toBool());
        // A missing value reads as 0 here and ends the wait, while the check after the loop reads
        // it as 1 and fails: switching off has to store a 0.
        for (int waited = 0; waited < 5000 && platform::RegReadInt(QStringLiteral("translate_as_read")).value_or(0); waited += 50)
            QTest::qWait(50);
        QCOMPARE(platform::RegReadInt(QStringLiteral("translate_as_read")).value_or(1), 0);
    }

    void characterSwitchShowsTheTextAsItWasWritten() {
        // Traditional characters and two Latin words in one text: the first are converted for
        // display, the others must keep their space.
        QVERIFY(program->Study(QStringLiteral("我們學習中文。Secondary School很好。")));
        QCOMPARE(Evaluate(Beginner(), "document.getElementById('k0-0').textContent").toString(), QStringLiteral("我们"));
        // Latin words keep the space between them.
        QVERIFY(Evaluate(Beginner(), "document.getElementById('d1').textContent").toString().contains(
            QStringLiteral("Secondary School")));
        // Setting a value by script sends no change event, so the test sends it, as a learner's
        // choice would.
        Evaluate(Beginner(), "var s = document.getElementById('characters'); s.value = '1';"
                             "s.dispatchEvent(new Event('change'))");
        // The page is written anew, and for a moment k0-0 may not exist, so its presence is tested
        // before its text.
        QVERIFY(WaitFor(Beginner(), "document.getElementById('k0-0') && document.getElementById('k0-0').textContent == '我們'"));
        QVERIFY(WaitFor(Advanced(), "document.getElementById('k0-0') && document.getElementById('k0-0').textContent == '我們'"));
        QVERIFY(Evaluate(Beginner(), "document.getElementById('d0').textContent").toString().contains(QStringLiteral("學習")));
        QCOMPARE(platform::RegReadInt(QStringLiteral("traditional_characters")).value_or(0), 1);
        // The pop-up still finds the word.
        QVERIFY(Evaluate(Beginner(), "document.getElementById('k0-0').click(); true").toBool());
        QVERIFY(WaitFor(Beginner(), "document.getElementById('popup0-0').style.display == 'block'"));
        // Back to simplified characters, so that the tests that follow start from the usual
        // display.
        Evaluate(Beginner(), "var s = document.getElementById('characters'); s.value = '0';"
                             "s.dispatchEvent(new Event('change'))");
        QVERIFY(WaitFor(Beginner(), "document.getElementById('k0-0') && document.getElementById('k0-0').textContent == '我们'"));
    }

    void fontSizeKeysZoomEachPageAndAreRemembered() {
        program->window->ShowPage(kBeginner);
        program->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->window.get()));
        QWebEngineView* view = program->window->page(kBeginner)->browser();
        view->setFocus();
        // The focus goes to the web view's inner widget, not to the view itself, so the test asks
        // whether the focused widget lies inside the view.
        QTRY_VERIFY(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget()));
        // Each press goes to whichever widget has the focus at that moment, together with Ctrl.
        auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); };
        // One step is ten per cent: 1.0 becomes 1.1, which is stored as the whole number 110. Ctrl
        // with "=" enlarges just as Ctrl with "+" does further down.
        press(Qt::Key_Equal);
        QTRY_VERIFY(qFuzzyCompare(view->zoomFactor(), 1.1));
        QCOMPARE(platform::RegReadInt(QStringLiteral("zoom_beginner")).value_or(0), 110);
        // Two steps down, from 1.1 over 1.0 to 0.9.
        press(Qt::Key_Minus);
        press(Qt::Key_Minus);
        QTRY_VERIFY2(qFuzzyCompare(view->zoomFactor(), 0.9), qPrintable(QString::number(view->zoomFactor())));
        QCOMPARE(platform::RegReadInt(QStringLiteral("zoom_beginner")).value_or(0), 90);
        press(Qt::Key_Plus);
        QTRY_VERIFY(qFuzzyCompare(view->zoomFactor(), 1.0));
        // Leaves the page at 0.9, a size that differs from the usual one, so that the checks below
        // can tell a kept size from a reset one.
        press(Qt::Key_Minus);
        QTRY_VERIFY(qFuzzyCompare(view->zoomFactor(), 0.9));
        // Each page has its own size, and a new study run keeps it.
        QVERIFY(qFuzzyCompare(program->window->page(kAdvanced)->browser()->zoomFactor(), 1.0));
        QVERIFY(program->Study(kText));
        QTRY_VERIFY(qFuzzyCompare(view->zoomFactor(), 0.9));
        QVERIFY(qFuzzyCompare(program->window->page(kAdvanced)->browser()->zoomFactor(), 1.0));
        // The focus may have moved during the study run, so the view takes it again before the
        // next key.
        view->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget()));
        // Ctrl+0 goes straight back to full size and stores 100, which also clears the changed
        // zoom away.
        press(Qt::Key_0);
        QTRY_VERIFY(qFuzzyCompare(view->zoomFactor(), 1.0));
        QCOMPARE(platform::RegReadInt(QStringLiteral("zoom_beginner")).value_or(0), 100);
    }
};

TAVELIN_GUI_TEST_MAIN(StudyPagesTest)
#include "study_pages_e2e_test.moc"
