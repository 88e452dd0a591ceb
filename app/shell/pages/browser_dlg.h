// Tab 0, "Browser": web browsing with the mouse-over dictionary.
#pragma once

#include "app/shell/pages/page_dlg.h"

class CBrowserDlg : public CPageDlg {
public:
    static constexpr int IDD = 189;

    explicit CBrowserDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::Blank) {}
};
