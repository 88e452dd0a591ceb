// Tab 5, "HSK": the HSK vocabulary by level with the learner's progress.
#pragma once

#include "app/shell/pages/page_dlg.h"
#include "app/shell/pages/page_view.h"

class CHskDlg : public CPageDlg {
public:
    static constexpr int IDD = 184;

    explicit CHskDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::Deferred) {}

    // Built on the first showing of the tab, not at start.
    void BuildPage() { browser()->setHtml(QString()); }
};
