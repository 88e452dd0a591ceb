// Tab 5, "HSK": the HSK vocabulary by band with the learner's progress.
#pragma once

#include "app/frame/page_view.h"
#include "app/frame/page_zoom.h"
#include "app/pages/dialogs/learning_page_dlg.h"
#include "app/pages/html/hsk_page.h"

class CHskDlg : public CLearningPageDlg {
public:
    static constexpr int IDD = 184;

    CHskDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples)
        : CLearningPageDlg(parent, services, shownExamples, PageBrowser::Deferred) {
        RememberPageZoom(this, browser(), QStringLiteral("zoom_hsk"));
    }

    // Built on the first showing of the tab, not at start.
    void BuildPage();

protected:
    void OnVerb(const study::AppAddress& address) override;

private:
    pages::HskPageState state_;
};
