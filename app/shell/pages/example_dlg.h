// Tab 4, "Examples": example sentences for a word; its search box and button lie above the browser.
#pragma once

#include "app/shell/pages/page_dlg.h"

class CExampleDlg : public CPageDlg {
public:
    static constexpr int IDD = 177;
    static constexpr int kSearchBandHeight = 60;

    explicit CExampleDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::Blank, kSearchBandHeight) {}
};
