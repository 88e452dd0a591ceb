// Tab 1, "Text": the text to study is pasted or typed here; Study cuts it into
// clauses, writes the Beginner and Advanced pages and brings the Beginner tab
// to the front. The traditional characters of a pasted text are shown with
// their simplified forms.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "app/frame/page_dlg.h"
#include "app/study/word_counters.h"

class QLabel;
class QPushButton;
class QTextEdit;

class CImportDlg : public CPageDlg {
    Q_DECLARE_TR_FUNCTIONS(CImportDlg)

public:
    static constexpr int IDD = 129;
    static constexpr int IDC_CHINESE_LABEL = 1032;
    static constexpr int IDC_TEXT = 1020;
    static constexpr int IDC_TRADITIONAL_LABEL = 1033;
    static constexpr int IDC_TRADITIONAL = 1014;
    static constexpr int IDC_PASTE = 1001;
    static constexpr int IDC_CLEAR = 1015;
    static constexpr int IDC_STUDY = 1011;
    static constexpr int IDC_PROCESSING = 1029;
    static constexpr int IDC_TOOLS = 1012;

    CImportDlg(QWidget* parent, PageServices& services);

    void OnPaste();
    void OnClear();
    void OnStudy();

    // Replaces the clause list with the text's clauses, writes both study
    // pages and selects the Beginner tab. The browser page studies through it too.
    void AnalyseText(const QString& text);
    // Shows the text with each traditional character followed by its simplified form.
    void ConvertTraditional(const QString& text);

    // The words of the text studied last, in all and by HSK level.
    const study::WordCounters& wordCounters() const { return counters_; }
    QTextEdit* textEdit() const { return text_; }
    QTextEdit* traditionalEdit() const { return traditional_; }
    QLabel* processingLabel() const { return processing_; }
    QLabel* toolsLabel() const { return tools_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openTools();

    QLabel* chineseLabel_;
    QTextEdit* text_;
    QLabel* traditionalLabel_;
    QTextEdit* traditional_;
    QPushButton* paste_;
    QPushButton* clear_;
    QPushButton* study_;
    QLabel* processing_;
    QLabel* tools_;
    study::WordCounters counters_{};
};

// The data-preparation tools are offered only where these three files exist in the working folder.
inline constexpr const char* kToolMarkerFiles[] = {"129", "157", "1012"};
