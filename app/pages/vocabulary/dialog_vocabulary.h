// The vocabulary of the study text, opened from the Advanced page: the words
// not known yet, most frequent first, with pinyin, meaning and HSK level; how
// much of the text the known words and each HSK level cover; and the two
// list changes a reader makes from it.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <string>
#include <vector>

#include "app/study/clexicon.h"
#include "app/study/html/study_pages.h"
#include "lexicon/review/text_vocabulary.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class DialogVocabulary : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DialogVocabulary)

public:
    static constexpr int IDC_COVERAGE = 1400;
    static constexpr int IDC_WORDS = 1401;
    static constexpr int IDC_ADD_TO_LEARN = 1402;
    static constexpr int IDC_MARK_OTHERS_KNOWN = 1403;

    enum Column { ColumnWord, ColumnCount, ColumnPinyin, ColumnMeaning, ColumnHsk, ColumnToLearn };

    DialogVocabulary(study::CLexicon& lexicon, const study::ClauseList& clauses, QWidget* parent);

    // The selected words join the to-learn list.
    void OnAddToLearn();
    // Every listed word that is neither selected nor to be learnt joins the known list.
    void OnMarkOthersKnown();

    const review::TextVocabulary& vocabulary() const { return vocabulary_; }
    QTreeWidget* wordList() const { return words_; }
    QLabel* coverageLabel() const { return coverage_; }

private:
    void fill();
    std::vector<std::string> selectedWords(bool selected) const;

    study::CLexicon& lexicon_;
    const study::ClauseList& clauses_;
    review::TextVocabulary vocabulary_;
    QLabel* coverage_;
    QTreeWidget* words_;
};
