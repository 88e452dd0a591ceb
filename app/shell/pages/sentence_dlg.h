// Tab 2, "Beginner": the study text clause by clause.
#pragma once

#include "app/shell/pages/page_dlg.h"

class CSentenceDlg : public CPageDlg {
public:
    static constexpr int IDD = 134;

    explicit CSentenceDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::Blank) {}
};
