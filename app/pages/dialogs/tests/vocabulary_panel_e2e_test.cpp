// The vocabulary panel in the real program: a fixed text studied with the
// real segmenter and dictionary, the panel opened from the Advanced page, its
// counts, and its two list changes.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/pages/vocabulary/dialog_vocabulary.h"
#include "app/pages/vocabulary/text_words.h"
#include "app/pages/vocabulary/vocabulary_button.h"
#include "app/shell/en_tab_ctrl.h"
#include "gui_test_main.h"
#include "tests/support/models_required.h"
#include "lexicon/character_maps.h"
#include "save_picture.h"
#include "study_program.h"

namespace {

// Segmented, this gives eight pieces: six words and two full stops. 我们 and 学习 come twice, 汉语 and
// 喜欢 once.
const QString kText = QStringLiteral("我们学习汉语。我们喜欢学习。");

struct Row {
    QString word;
    int times;
    QString hsk;
};

// What the panel showed, read while it was open.
struct Seen {
    // Both counts start at -1, which no real reading gives, so a panel that never opened can't be
    // taken for one that counted nothing.
    int tokens = -1;
    int knownTokens = -1;
    QString coverage;
    std::vector<Row> rows;
};

DialogVocabulary* OpenPanel() {
    // Hidden top-level windows are in this list too, so only a visible panel counts. The result is
    // null when there is none.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* panel = dynamic_cast<DialogVocabulary*>(window); panel && panel->isVisible()) return panel;
    return nullptr;
}

// Copies everything into plain values, because the checks are made after the panel has been
// closed.
Seen Read(const DialogVocabulary& panel) {
    Seen seen{panel.vocabulary().tokens, panel.vocabulary().knownTokens, panel.coverageLabel()->text(), {}};
    const QTreeWidget* list = panel.wordList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        seen.rows.push_back({row->text(DialogVocabulary::ColumnWord),
                             row->data(DialogVocabulary::ColumnCount, Qt::DisplayRole).toInt(),
                             row->text(DialogVocabulary::ColumnHsk)});
    }
    return seen;
}

}  // namespace

class VocabularyPanelEndToEnd : public QObject {
    Q_OBJECT

    std::string Gbk(const QString& text) const {
        return lexicon::unicodeToGbk(program_->window->lexicon()->maps, text.toStdU16String());
    }
    bool Known(const QString& word) const {
        return program_->window->lexicon()->learner.lists.knownWords.contains(Gbk(word));
    }

    std::unique_ptr<StudyProgram> program_;

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        program_ = std::make_unique<StudyProgram>();
        QVERIFY(program_->exposed);
    }

    void cleanupTestCase() { program_.reset(); }

    void thePanelCountsTheTextAndChangesTheLists() {
        QVERIFY(program_->Study(kText));
        const std::vector<std::string> words = vocabulary::TextWords(program_->window->clauses());
        std::vector<QString> text;
        for (const std::string& word : words)
            text.push_back(QString::fromStdU16String(lexicon::gbkToUnicode(program_->window->lexicon()->maps, word)));
        // The full stops are still in this list; the panel leaves them out of its count, which
        // makes 6 of these 8.
        const std::vector<QString> expected{"我们", "学习", "汉语", "。", "我们", "喜欢", "学习", "。"};
        QCOMPARE(text, expected);
        // Marked before the panel opens, so that it has something known to count and to leave out
        // of its rows.
        study::ApplyListChange(program_->window->lexicon()->learner, Gbk("我们"), {lexicon::LearnerList::Known, true});

        program_->window->ShowPage(CTavelinDlg::TabAdvanced);
        // Controls carry their number as the object name, so the button is found by that number
        // written as text.
        auto* button = program_->window->page(CTavelinDlg::TabAdvanced)
                           ->findChild<CVocabularyButton*>(QString::number(CVocabularyButton::IDC_VOCABULARY));
        QVERIFY(button && button->isVisible());
        QTest::qWait(300);
        SavePicture(*program_->window, "advanced-vocabulary-button.png");
        Seen opened, afterAdding, afterMarking;
        // Set before the click because mouseClick returns only when the panel has closed. The
        // lambda therefore runs while this function is still waiting, and the locals it captures
        // by reference are alive. If no panel is found it leaves at once and the checks below fail
        // on the values of -1.
        QTimer::singleShot(300, [&] {
            DialogVocabulary* panel = OpenPanel();
            if (!panel) return;
            opened = Read(*panel);
            SavePicture(*panel, "vocabulary-panel.png");
            panel->wordList()->topLevelItem(0)->setSelected(true);
            panel->findChild<QPushButton*>(QString::number(DialogVocabulary::IDC_ADD_TO_LEARN))->click();
            afterAdding = Read(*panel);
            // With nothing selected, 学习 can be spared from the next button only because it is now
            // on the to-learn list.
            panel->wordList()->clearSelection();
            panel->findChild<QPushButton*>(QString::number(DialogVocabulary::IDC_MARK_OTHERS_KNOWN))->click();
            afterMarking = Read(*panel);
            // Closes the panel, which lets the mouseClick below return.
            panel->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);

        // Six words with a Chinese character; 我们 known twice of them.
        QCOMPARE(opened.tokens, 6);
        QCOMPARE(opened.knownTokens, 2);
        QVERIFY2(opened.coverage.contains("6 words in the text, 2 of them known (33.3 %)"), qPrintable(opened.coverage));
        QVERIFY2(opened.coverage.contains("1: 100.0 %"), qPrintable(opened.coverage));
        // One row for each different word not yet known: 我们 is missing because it is known, and 学习
        // has a single row with the count 2. The most frequent word comes first, then 汉语 and 喜欢 as
        // they stand in the text.
        QCOMPARE(opened.rows.size(), std::size_t(3));
        QCOMPARE(opened.rows[0].word, QStringLiteral("学习"));
        QCOMPARE(opened.rows[0].times, 2);
        QCOMPARE(opened.rows[0].hsk, QStringLiteral("1"));
        QCOMPARE(opened.rows[1].word, QStringLiteral("汉语"));
        QCOMPARE(opened.rows[2].word, QStringLiteral("喜欢"));
        for (std::size_t i = 1; i < 3; ++i) QCOMPARE(opened.rows[i].times, 1);

        // Added to learn, 学习 stays unknown and listed; the others become known.
        QVERIFY(program_->window->lexicon()->learner.lists.toLearnWords.contains(Gbk("学习")));
        QCOMPARE(afterAdding.rows.size(), std::size_t(3));
        QVERIFY(!Known("学习"));
        QVERIFY(Known("汉语") && Known("喜欢"));
        // The count is of words in the text, not of different ones: 我们 twice, 汉语 once and 喜欢 once
        // make 4. Only 学习 is left as a row.
        QCOMPARE(afterMarking.knownTokens, 4);
        QCOMPARE(afterMarking.rows.size(), std::size_t(1));
        // The new to-learn word is a review card due today, counted on the Review tab.
        QTRY_COMPARE(program_->window->tabStrip()->tabBar()->tabText(CTavelinDlg::TabReview), QStringLiteral("Review 1"));
    }
};

TAVELIN_GUI_TEST_MAIN(VocabularyPanelEndToEnd)

#include "vocabulary_panel_e2e_test.moc"
