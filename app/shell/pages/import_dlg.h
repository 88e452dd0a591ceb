// Tab 1, "Text": the text to study is pasted here; the page lays out its own controls.
#pragma once

#include "app/shell/pages/page_dlg.h"

class CImportDlg : public CPageDlg {
public:
    static constexpr int IDD = 129;

    explicit CImportDlg(CEnTabCtrl* tabStrip) : CPageDlg(tabStrip, PageBrowser::None) {}
};
