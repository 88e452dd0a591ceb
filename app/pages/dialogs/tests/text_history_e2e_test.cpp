// Studied texts in the real program: a long text studied and read half way
// down, the history read back from the learner's folder as a later run
// reads it, and the text reopened from File -> Recent texts at the same place.
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/shell/file_menu.h"
#include "app/shell/text_history.h"
#include "lexicon/learner_lists.h"
#include "gui_test_main.h"
#include "tests/support/models_required.h"
#include "save_picture.h"
#include "study_program.h"

namespace {

QString LongText() {
    QString text;
    for (int i = 0; i < 60; ++i) text += QStringLiteral("我们明天去北京学习汉语。\n");
    return text;
}

int ScrollY(const StudyProgram& program) {
    return qRound(StudyProgram::Evaluate(program.Page(CTavelinDlg::TabBeginner), "window.scrollY").toDouble());
}

}  // namespace

class TextHistoryEndToEnd : public QObject {
    Q_OBJECT

    QTemporaryDir documents_;
    std::unique_ptr<StudyProgram> program_;

    QMenu* RecentMenu() const {
        for (QAction* action : program_->window->fileMenu()->actions())
            if (action->menu()) return action->menu();
        return nullptr;
    }

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
    }

    void aTextReopensFromTheRecentMenuWhereTheReadingStopped() {
        program_ = std::make_unique<StudyProgram>(documents_.path());
        QVERIFY(program_->Study(QStringLiteral("你好。")));
        QVERIFY(program_->Study(LongText()));
        // The first text's page has the same marks; the long one is known by its height.
        QVERIFY(StudyProgram::WaitFor(program_->Page(CTavelinDlg::TabBeginner),
                                      "document.documentElement.scrollHeight > 2000"));
        StudyProgram::Evaluate(program_->Page(CTavelinDlg::TabBeginner), "window.scrollTo(0, 900); true");
        QCOMPARE(ScrollY(*program_), 900);
        QTRY_COMPARE_WITH_TIMEOUT(program_->window->textHistory()->texts().front().position, 900, 5000);

        // What a later run reads from the learner's folder.
        const TextHistory saved(lexicon::learnerFolder(documents_.path().toStdString()));
        const std::vector<StudiedText>& texts = saved.texts();
        QCOMPARE(texts.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(texts.back().title), QStringLiteral("你好。"));
        QCOMPARE(texts.front().position, 900);
        QCOMPARE(QString::fromStdString(saved.Text(texts.front().id).value_or("")), LongText());

        QVERIFY(program_->Study(QStringLiteral("你好。")));
        QVERIFY(StudyProgram::WaitFor(program_->Page(CTavelinDlg::TabBeginner),
                                      "document.documentElement.scrollHeight < 2000"));
        QMenu* recent = RecentMenu();
        QVERIFY(recent);
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().size(), 2);
        QCOMPARE(recent->actions().front()->text(), QStringLiteral("你好。"));
        QCOMPARE(recent->actions().back()->text(), QStringLiteral("我们明天去北京学习汉语。"));
        recent->actions().back()->trigger();
        QVERIFY(StudyProgram::WaitFor(program_->Page(CTavelinDlg::TabBeginner),
                                      "document.documentElement.scrollHeight > 2000"));
        QCOMPARE(program_->TextPage()->textEdit()->toPlainText(), LongText());
        QTRY_COMPARE_WITH_TIMEOUT(ScrollY(*program_), 900, 5000);
        SavePicture(*program_->window, "recent-texts.png");
    }

    void cleanupTestCase() { program_.reset(); }
};

TAVELIN_GUI_TEST_MAIN(TextHistoryEndToEnd)

#include "text_history_e2e_test.moc"
