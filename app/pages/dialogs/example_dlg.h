// Tab 4, "Examples": up to twenty example sentences for a word. Above the
// browser lie the box with the word, where the learner may type a search, and
// a hidden button that searches again for the box's text.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

#include "app/pages/dialogs/learning_page_dlg.h"

class QLineEdit;
class QPushButton;

namespace lexicon {
class DictionarySearch;
}

class CExampleDlg : public CLearningPageDlg {
    Q_DECLARE_TR_FUNCTIONS(CExampleDlg)

public:
    static constexpr int IDD = 177;
    static constexpr int IDC_WORD = 1000;
    static constexpr int IDC_REBUILD = 1039;
    static constexpr int kSearchBandHeight = 60;

    CExampleDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples);
    ~CExampleDlg() override;

    QLineEdit* wordBox() const { return wordBox_; }
    QPushButton* rebuildButton() const { return rebuildButton_; }

    void SetExamplesWord(const QString& word);
    // The word's sentences, after its conversion to GBK.
    void ShowExamplesFor(const QString& word);
    // Builds and loads the page for the GBK query and brings the tab to the front.
    void BuildExamplesPage(const std::string& query);
    // The dictionary searched for the query (hanzi, pinyin or English): the
    // best match's entry and sentences, the other matches as links. A query
    // that matches nothing is studied as the box's text.
    void SearchFor(const QString& query);
    // The box takes the learner's typing, its text selected.
    void FocusWordBox();

protected:
    void OnVerb(const study::AppAddress& address) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnRebuild();

    QLineEdit* wordBox_;
    QPushButton* rebuildButton_;
    std::unique_ptr<lexicon::DictionarySearch> search_;  // built on the first search
};
