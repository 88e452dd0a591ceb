// Tab 5, "HSK": the HSK vocabulary by band with the learner's progress.
#pragma once

#include "app/pages/html/hsk_page.h"
#include "app/study/dialogs/study_page_dlg.h"

class CHskDlg : public CStudyPageDlg {
public:
    static constexpr int IDD = 184;

    CHskDlg(QWidget* parent, PageServices& services) : CStudyPageDlg(parent, services, PageBrowser::Deferred) {}

    // Built on the first showing of the tab, not at start.
    void BuildPage();

protected:
    void OnVerb(const study::AppAddress& address) override;

private:
    pages::HskPageState state_;
};
