// A page of the main window's tab strip. Every page but the Text page holds a
// browser control that fills it (below a band of its own controls, where the
// page has one).
#pragma once

#include <QWidget>

class CPageView;
class PageServices;

enum class PageBrowser {
    None,      // the page has no browser
    Blank,     // the browser holds an empty document from the start
    Deferred,  // the browser stays unloaded until the page is first built
};

class CPageDlg : public QWidget {
public:
    static constexpr int IDC_BROWSER = 1009;

    CPageDlg(QWidget* parent, PageServices& services, PageBrowser browser, int browserTop = 0);

    PageServices& services() const { return services_; }
    CPageView* browser() const { return browser_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PageServices& services_;
    CPageView* browser_ = nullptr;
    int browserTop_;
};
