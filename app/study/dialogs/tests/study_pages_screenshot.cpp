// Pictures of the Text, Beginner and Advanced pages with a paragraph of
// Chinese studied in the real program: the Beginner page with one clause
// translated and a word's pop-up open, the Advanced page with the HSK levels
// coloured and the learner's words framed. They are kept under the build
// folder for a reader to look at; nothing is compared.
#include <QClipboard>
#include <QTest>

#include "app/pages/dialogs/example_dlg.h"
#include "gui_test_main.h"
#include "save_picture.h"
#include "lexicon/character_maps.h"
#include "platform/settings_store.h"
#include "study_program.h"
#include "tests/support/models_required.h"

namespace {

const QString kParagraph = QStringLiteral(
    "北京是中國的首都，也是一座歷史悠久的城市。每年春天，很多游客来这里参观故宫和长城。\n"
    "我的朋友小王在北京大学学习中文，他说学习汉语虽然很难，但是非常有意思。周末我们常常一起去公园散步，喝茶，聊天。");

}  // namespace

class StudyPagesScreenshot : public QObject {
    Q_OBJECT

private slots:
    void picturesOfTheStudyPages() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data and engines");
        StudyProgram program;
        QVERIFY(program.exposed);
        CTavelinDlg& window = *program.window;

        window.ShowPage(CTavelinDlg::TabText);
        QApplication::clipboard()->setText(kParagraph);
        program.TextPage()->OnPaste();
        QTest::qWait(300);
        SavePicture(window, "text-page.png");

        // Two known words and one to learn, for the frames on the Advanced page.
        study::CLexicon& lexicon = *window.lexicon();
        for (const char16_t* word : {u"北京", u"学习"})
            lexicon.learner.lists.knownWords.insert(lexicon::unicodeToGbk(lexicon.maps, word));
        lexicon.learner.lists.toLearnWords.insert(lexicon::unicodeToGbk(lexicon.maps, u"首都"));

        QVERIFY(program.Study(program.TextPage()->textEdit()->toPlainText()));
        QWebEnginePage* beginner = program.Page(CTavelinDlg::TabBeginner);
        StudyProgram::Evaluate(beginner, "document.querySelector('a[href=\"app:translate?4\"]').click()");
        QVERIFY(StudyProgram::WaitFor(beginner, "document.querySelectorAll('#d4 span[class^=\"p4+\"]').length > 0"));
        StudyProgram::Evaluate(beginner, "high('4+0')");
        // The pop-up of the last clause's first word, clear of the translated clause.
        const QString last = QString::number(window.clauses().size() - 1);
        StudyProgram::Evaluate(beginner, "document.getElementById('k" + last + "-0').click()");
        QVERIFY(StudyProgram::WaitFor(beginner, "document.getElementById('popup" + last + "-0').style.display == 'block'"));
        QTest::qWait(500);
        SavePicture(window, "beginner-page.png");

        window.ShowPage(CTavelinDlg::TabAdvanced);
        QWebEnginePage* advanced = program.Page(CTavelinDlg::TabAdvanced);
        StudyProgram::Evaluate(advanced, "tagAll(); document.getElementById('tagKnown').click()");
        QVERIFY(StudyProgram::WaitFor(advanced, "document.getElementById('k0-0').style.borderColor != ''"));
        StudyProgram::Evaluate(advanced, "div_adv_click(2)");
        QTest::qWait(500);
        SavePicture(window, "advanced-page.png");

        // Pinyin over the characters, the tones coloured on characters and pinyin.
        platform::RegWriteInt(QStringLiteral("pinyin_over"), 1);
        platform::RegWriteInt(QStringLiteral("tone_colours"), 3);
        QVERIFY(program.Study(program.TextPage()->textEdit()->toPlainText()));
        QVERIFY(StudyProgram::WaitFor(beginner, "document.querySelectorAll('rt').length > 20"));
        StudyProgram::Evaluate(beginner, "document.getElementById('k" + last + "-0').click()");
        QVERIFY(StudyProgram::WaitFor(beginner, "document.getElementById('popup" + last + "-0').style.display == 'block'"));
        QTest::qWait(500);
        SavePicture(window, "beginner-pinyin.png");
        window.ShowPage(CTavelinDlg::TabAdvanced);
        QTest::qWait(500);
        SavePicture(window, "advanced-pinyin.png");

        // The whole text translated, a clause's tools shown, a word's pop-up in a translated clause.
        window.ShowPage(CTavelinDlg::TabBeginner);
        StudyProgram::Evaluate(beginner, "document.getElementById('translateAll').click()");
        QVERIFY(StudyProgram::WaitFor(beginner, QStringLiteral("document.querySelectorAll('.clause.translated').length == %1")
                                                    .arg(window.clauses().size())));
        StudyProgram::Evaluate(beginner, "document.querySelectorAll('.dicitionary').forEach(function (p) {"
                                         "  p.style.display = 'none'; })");
        const QString previous = QString::number(window.clauses().size() - 2);
        StudyProgram::Evaluate(beginner, "document.getElementById('k" + previous + "-0').click()");
        QVERIFY(StudyProgram::WaitFor(beginner, "document.getElementById('popup" + previous + "-0').style.display == 'block'"));
        QTest::qWait(500);
        SavePicture(window, "beginner-translated.png");

        // The text as it was written, in its traditional characters, on both pages.
        StudyProgram::Evaluate(beginner, "var s = document.getElementById('characters'); s.value = '1';"
                                         "s.dispatchEvent(new Event('change'))");
        QVERIFY(StudyProgram::WaitFor(beginner, "document.getElementById('d0') && "
                                                "document.getElementById('d0').textContent.indexOf('國') >= 0"));
        QTest::qWait(500);
        SavePicture(window, "beginner-traditional.png");
        window.ShowPage(CTavelinDlg::TabAdvanced);
        QVERIFY(StudyProgram::WaitFor(advanced, "document.getElementById('d0') && "
                                                "document.getElementById('d0').textContent.indexOf('國') >= 0"));
        QTest::qWait(500);
        SavePicture(window, "advanced-traditional.png");

        // The learner's bigger size on both pages.
        window.ShowPage(CTavelinDlg::TabBeginner);
        window.page(CTavelinDlg::TabBeginner)->browser()->setZoomFactor(1.5);
        window.page(CTavelinDlg::TabAdvanced)->browser()->setZoomFactor(1.5);
        QTest::qWait(800);
        SavePicture(window, "beginner-bigger.png");
        window.ShowPage(CTavelinDlg::TabAdvanced);
        QTest::qWait(500);
        SavePicture(window, "advanced-bigger.png");
        window.page(CTavelinDlg::TabBeginner)->browser()->setZoomFactor(1.0);
        window.page(CTavelinDlg::TabAdvanced)->browser()->setZoomFactor(1.0);

        // A search by pinyin without tones, typed into the Examples page's box.
        window.examplesPage()->SearchFor(QStringLiteral("xuexi"));
        QWebEnginePage* examples = program.Page(CTavelinDlg::TabExamples);
        QVERIFY(StudyProgram::WaitFor(examples, "document.getElementById('search-entry') !== null"));
        QTest::qWait(500);
        SavePicture(window, "examples-search.png");
    }
};

TAVELIN_GUI_TEST_MAIN(StudyPagesScreenshot)
#include "study_pages_screenshot.moc"
