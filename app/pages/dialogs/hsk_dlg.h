// Tab 5, "HSK": the HSK vocabulary by band with the learner's progress.
#pragma once

#include "app/pages/html/hsk_page.h"
#include "app/pages/dialogs/learning_page_dlg.h"

class CHskDlg : public CLearningPageDlg {
public:
    static constexpr int IDD = 184;

    CHskDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples)
        : CLearningPageDlg(parent, services, shownExamples, PageBrowser::Deferred) {}

    // Built on the first showing of the tab, not at start.
    void BuildPage();

protected:
    void OnVerb(const study::AppAddress& address) override;

private:
    pages::HskPageState state_;
};
