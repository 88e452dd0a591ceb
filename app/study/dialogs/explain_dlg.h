// Tab 3, "Advanced": the study text as running paragraphs, with the HSK
// counters and colours and the frames of the learner's words.
#pragma once

#include "app/study/dialogs/study_page_dlg.h"
#include "app/study/html/study_verbs.h"

class CExplainDlg : public CStudyPageDlg {
public:
    static constexpr int IDD = 130;

    // With the button that opens the vocabulary of the text.
    CExplainDlg(QWidget* parent, PageServices& services);

    // The words of a new page start without frames.
    void LoadPage(const std::u16string& html) override;
    bool tagKnown() const { return state_.tagKnown; }

protected:
    void OnVerb(const study::AppAddress& address) override;

private:
    study::AdvancedPageState state_;
};
