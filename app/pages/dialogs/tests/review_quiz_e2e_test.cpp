// The Review page's quiz in the real program on the prepared program folder:
// three to-learn words graded as a learner would, with the keys, then the
// program closed and started again on the same lists.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "app/pages/dialogs/review_dlg.h"
#include "app/shell/en_tab_ctrl.h"
#include "app/pages/quiz/review_quiz.h"
#include "gui_test_main.h"
#include "tests/support/models_required.h"
#include "lexicon/character_maps.h"
#include "lexicon/review/memory_model.h"
#include "lexicon/review/schedule_file.h"
#include "save_picture.h"
#include "study_program.h"

namespace {

// Their order in the quiz isn't relied on: each card is taken as the quiz offers it and remembered
// under its own key.
const QString kWords[] = {QStringLiteral("学习"), QStringLiteral("朋友"), QStringLiteral("喝")};

}  // namespace

// The second test needs what the first leaves behind, both the graded cards kept here and the
// schedule saved in the documents folder.
class ReviewQuizEndToEnd : public QObject {
    Q_OBJECT

private:
    // The quiz belongs to the running program, so a pointer from before a restart must not be used
    // after it.
    CReviewQuiz* Quiz() const { return static_cast<CReviewDlg*>(program_->window->page(CTavelinDlg::TabReview))->quiz(); }
    QString ReviewCaption() const {
        return program_->window->tabStrip()->tabBar()->tabText(CTavelinDlg::TabReview);
    }
    void StartProgram() {
        // Every start gets the same documents folder, which is what carries the lists and the
        // schedule from one run to the next.
        program_ = std::make_unique<StudyProgram>(documents_.path());
        QVERIFY(program_->exposed);
        program_->window->ShowPage(CTavelinDlg::TabReview);
        program_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program_->window.get()));
    }

    // As the learner types it, to whatever has the focus.
    void Type(Qt::Key key) const {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : program_->window.get(), key);
    }

    // Declared before the program so that it is destroyed after it: the folder outlives the
    // program that writes there.
    QTemporaryDir documents_;
    std::unique_ptr<StudyProgram> program_;
    std::map<review::CardKey, review::Card> graded_;

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        StartProgram();
    }

    void cleanupTestCase() { program_.reset(); }

    void threeCardsGradedWithTheKeysAreScheduledAndSaved() {
        study::CLexicon& lexicon = *program_->window->lexicon();
        for (const QString& word : kWords)
            study::ApplyListChange(lexicon.learner, lexicon::unicodeToGbk(lexicon.maps, word.toStdU16String()),
                                   {lexicon::LearnerList::ToLearn, true});
        // The words were put straight into the lists, so the test leaves the Review page and comes
        // back before it looks at the quiz.
        program_->window->ShowPage(CTavelinDlg::TabText);
        program_->window->ShowPage(CTavelinDlg::TabReview);
        CReviewQuiz* quiz = Quiz();
        // One card a word on the first day: its other directions wait for the next.
        QCOMPARE(quiz->session()->DueCount(), std::size_t(3));
        QCOMPARE(ReviewCaption(), QStringLiteral("Review 3"));
        QTest::qWait(300);
        SavePicture(*program_->window, "review-quiz-front.png");

        // The two arrays run in parallel: key 3 is Good, 4 is Easy and 2 is Hard.
        const review::Grade grades[] = {review::Grade::Good, review::Grade::Easy, review::Grade::Hard};
        const Qt::Key keys[] = {Qt::Key_3, Qt::Key_4, Qt::Key_2};
        for (int i = 0; i < 3; ++i) {
            // Held as a copy, because the quiz moves on once the grade is given and the card must
            // still be found in the schedule afterwards.
            const std::optional<review::CardKey> card = quiz->currentCard();
            QVERIFY(card);
            QCOMPARE(card->second, review::Direction::HanziToMeaning);
            QCOMPARE(quiz->frontLabel()->text(), QString::fromStdString(card->first));
            Type(keys[i]);
            QVERIFY(quiz->currentCard() == card);  // no grade before the answer is shown
            Type(Qt::Key_Space);
            QVERIFY(quiz->revealed());
            QVERIFY(!quiz->answerLabel()->text().trimmed().isEmpty());
            if (i == 0) SavePicture(*program_->window, "review-quiz-answer.png");
            Type(keys[i]);
            const review::Card* after = quiz->session()->store().schedule().card(*card);
            QVERIFY(after);
            QCOMPARE(after->reviews, 1);
            QVERIFY(after->due > after->lastReview);
            // This is the card's first review, so its stability must be the starting value for the
            // grade, with nothing earlier mixed in. A key bound to the wrong grade would show
            // here.
            QCOMPARE(after->memory.stability, review::firstMemory(grades[i]).stability);
            graded_[*card] = *after;
        }
        // Cards are stored by key, so three entries prove that three different cards were graded
        // and none came round again.
        QCOMPARE(graded_.size(), std::size_t(3));
        QCOMPARE(quiz->session()->DueCount(), std::size_t(0));
        QCOMPARE(ReviewCaption(), QStringLiteral("Review"));
        QVERIFY(!quiz->currentCard());
        // Saved with every grade, without waiting for the end of the run.
        const review::ScheduleRead saved = review::readScheduleFile(quiz->session()->store().file());
        // Read from the file while the program is still running, so the result can't come from
        // anything written on closing.
        for (const auto& [key, card] : graded_) QCOMPARE(saved.schedule.card(key)->due, card.due);
    }

    void theDueDatesHoldAfterARestart() {
        if (graded_.empty()) QSKIP("nothing was graded");
        // The old program has to be gone first: the assignment in StartProgram builds the new one
        // before it releases the old, and both would use one folder.
        program_.reset();
        StartProgram();
        CReviewQuiz* quiz = Quiz();
        for (const auto& [key, card] : graded_) {
            const review::Card* again = quiz->session()->store().schedule().card(key);
            QVERIFY(again);
            QCOMPARE(again->due, card.due);
            // Still one review, so loading the schedule doesn't count as grading.
            QCOMPARE(again->reviews, 1);
            QCOMPARE(again->memory.stability, card.memory.stability);
        }
        QCOMPARE(quiz->session()->DueCount(), std::size_t(0));
        QCOMPARE(ReviewCaption(), QStringLiteral("Review"));
    }
};

TAVELIN_GUI_TEST_MAIN(ReviewQuizEndToEnd)

#include "review_quiz_e2e_test.moc"
