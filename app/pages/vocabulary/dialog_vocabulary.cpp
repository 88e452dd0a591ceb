/*
 * Shows the unknown words of a text in a table and turns the reader's selection into changes of
 * the learner's lists. The constructor fills the table once, and both actions change the lists and
 * then fill it again, so rows and coverage follow the lists. Each row carries its GBK word as
 * hidden data, which the actions read back instead of the shown text. The lexicon and the clauses
 * are held by reference and must outlive the dialog.
 */
#include "app/pages/vocabulary/dialog_vocabulary.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/pages/vocabulary/text_words.h"
#include "app/study/learner_state.h"

namespace {

QString FromGbk(const study::CLexicon& lexicon, const std::string& gbk) {
    return QString::fromStdU16String(lexicon::gbkToUnicode(lexicon.maps, gbk));
}

// The list keeps each row's GBK word, for the list changes.
constexpr int kWordRole = Qt::UserRole;

}  // namespace

DialogVocabulary::DialogVocabulary(study::CLexicon& lexicon, const study::ClauseList& clauses, QWidget* parent)
    : QDialog(parent), lexicon_(lexicon), clauses_(clauses), coverage_(new QLabel(this)), words_(new QTreeWidget(this)) {
    setWindowTitle(tr("Vocabulary of the text"));
    resize(760, 560);
    // The object names are the control numbers as text, so findChild can reach this label as
    // "1400".
    coverage_->setObjectName(QString::number(IDC_COVERAGE));
    words_->setObjectName(QString::number(IDC_WORDS));
    words_->setHeaderLabels({tr("Word"), tr("Times"), tr("Pinyin"),
                             tr("Meaning"), tr("HSK"), tr("To learn")});
    words_->setRootIsDecorated(false);
    words_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    words_->header()->setSectionResizeMode(ColumnMeaning, QHeaderView::Stretch);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* add = buttons->addButton(tr("Add selected to to-learn"), QDialogButtonBox::ActionRole);
    add->setObjectName(QString::number(IDC_ADD_TO_LEARN));
    QPushButton* known = buttons->addButton(tr("Mark all other words as known"), QDialogButtonBox::ActionRole);
    known->setObjectName(QString::number(IDC_MARK_OTHERS_KNOWN));
    connect(add, &QPushButton::clicked, this, &DialogVocabulary::OnAddToLearn);
    connect(known, &QPushButton::clicked, this, &DialogVocabulary::OnMarkOthersKnown);
    // Close has the reject role in a button box, so it is rejected and not accepted that fires.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(coverage_);
    column->addWidget(words_, 1);
    column->addWidget(buttons);
    fill();
}

void DialogVocabulary::fill() {
    // Everything is computed anew, because the rows and the coverage figures both depend on the
    // lists the actions have just changed.
    vocabulary_ = vocabulary::VocabularyOf(lexicon_, clauses_);
    coverage_->setText(vocabulary::CoverageText(vocabulary_));
    // Clearing deletes the old rows and their selection with them, so the actions must collect
    // their words before they call fill.
    words_->clear();
    for (const review::VocabularyWord& word : vocabulary_.unknownWords) {
        // Giving the tree as parent appends the row and hands its ownership to the tree.
        auto* row = new QTreeWidgetItem(words_);
        row->setText(ColumnWord, FromGbk(lexicon_, word.word));
        // The word is kept as raw bytes, so selectedWords gets the same GBK string back without
        // any conversion.
        row->setData(ColumnWord, kWordRole, QByteArray::fromStdString(word.word));
        row->setData(ColumnCount, Qt::DisplayRole, word.occurrences);
        row->setText(ColumnPinyin, FromGbk(lexicon_, word.pinyin));
        row->setText(ColumnMeaning, FromGbk(lexicon_, word.meaning));
        row->setText(ColumnHsk, QString::fromStdString(word.hskLevel));
        row->setText(ColumnToLearn, word.toLearn ? tr("yes") : QString());
    }
    // The meaning column is left out because it stretches over the width the others leave.
    for (int c = ColumnWord; c <= ColumnToLearn; ++c)
        if (c != ColumnMeaning) words_->resizeColumnToContents(c);
}

// Returns the GBK words of the rows whose selection state equals the argument; false gives the
// rows that were not selected.
std::vector<std::string> DialogVocabulary::selectedWords(bool selected) const {
    std::vector<std::string> words;
    for (int i = 0; i < words_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = words_->topLevelItem(i);
        if (row->isSelected() == selected) words.push_back(row->data(ColumnWord, kWordRole).toByteArray().toStdString());
    }
    return words;
}

void DialogVocabulary::OnAddToLearn() {
    for (const std::string& word : selectedWords(true))
        study::ApplyListChange(lexicon_.learner, word, {lexicon::LearnerList::ToLearn, true});
    fill();
}

void DialogVocabulary::OnMarkOthersKnown() {
    // Selected rows are spared, and so are words on the to-learn list, which is asked directly and
    // not through the "yes" in the row. With nothing selected, every other listed word becomes
    // known.
    for (const std::string& word : selectedWords(false))
        if (!lexicon_.learner.lists.toLearnWords.contains(word))
            study::ApplyListChange(lexicon_.learner, word, {lexicon::LearnerList::Known, true});
    fill();
}
