// Tab 2, "Beginner": the study text clause by clause, with the words'
// pop-ups, the clauses' translation and speech, and the learner's marks.
#pragma once

#include "app/study/dialogs/study_page_dlg.h"

class CSentenceDlg : public CStudyPageDlg {
public:
    static constexpr int IDD = 134;

    CSentenceDlg(QWidget* parent, PageServices& services);

protected:
    void OnVerb(const study::AppAddress& address) override;
};
