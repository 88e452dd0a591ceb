// Tab 6, "Review": the review quiz over the learner's to-learn words.
#pragma once

#include "app/shell/pages/page_dlg.h"
#include "app/shell/pages/page_view.h"

class CReviewDlg : public CPageDlg {
public:
    static constexpr int IDD = 186;

    explicit CReviewDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::Deferred) {}

    // Built on the first showing of the tab, not at start.
    void BuildPage() { browser()->setHtml(QString()); }
};
