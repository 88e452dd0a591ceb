// Tab 3, "Advanced": the study text with HSK counters and colours.
#pragma once

#include "app/shell/pages/page_dlg.h"

class CExplainDlg : public CPageDlg {
public:
    static constexpr int IDD = 130;

    explicit CExplainDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::Blank) {}
};
