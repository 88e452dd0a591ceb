// A page of the main window's tab strip. Every page but the Text page holds a
// browser control that fills it (below a band of its own controls, where the
// page has one).
#pragma once

#include <QWidget>

class CEnTabCtrl;
class CPageView;
class CTavelinDlg;

enum class PageBrowser {
    None,      // the page has no browser
    Blank,     // the browser holds an empty document from the start
    Deferred,  // the browser stays unloaded until the page is first built
};

class CPageDlg : public QWidget {
public:
    static constexpr int IDC_BROWSER = 1009;

    // The page is a child of the tab strip, whose parent is the main window.
    CPageDlg(CEnTabCtrl* tabStrip, PageBrowser browser, int browserTop = 0);

    CTavelinDlg* mainWindow() const;
    CPageView* browser() const { return browser_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CPageView* browser_ = nullptr;
    int browserTop_;
};
