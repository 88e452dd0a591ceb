// Tab 4, "Examples": up to twenty example sentences for a word. Above the
// browser lie the (disabled) box with the word and a hidden button that
// searches again for the box's text.
#pragma once

#include <QString>
#include <string>

#include "app/pages/dialogs/learning_page_dlg.h"

class QLineEdit;
class QPushButton;

class CExampleDlg : public CLearningPageDlg {
public:
    static constexpr int IDD = 177;
    static constexpr int IDC_WORD = 1000;
    static constexpr int IDC_REBUILD = 1039;
    static constexpr int kSearchBandHeight = 60;

    CExampleDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples);

    QLineEdit* wordBox() const { return wordBox_; }
    QPushButton* rebuildButton() const { return rebuildButton_; }

    void SetExamplesWord(const QString& word);
    // The word's sentences, after its conversion to GBK.
    void ShowExamplesFor(const QString& word);
    // Builds and loads the page for the GBK query and brings the tab to the front.
    void BuildExamplesPage(const std::string& query);

protected:
    void OnVerb(const study::AppAddress& address) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnRebuild();

    QLineEdit* wordBox_;
    QPushButton* rebuildButton_;
};
