/*
 * Gives a page its browser, if it has one, and keeps it filling the page below the band.
 */
#include "app/shell/pages/page_dlg.h"

#include <QUrl>

#include "app/shell/en_tab_ctrl.h"
#include "app/shell/pages/page_view.h"
#include "app/shell/tavelin_dlg.h"

CPageDlg::CPageDlg(CEnTabCtrl* tabStrip, PageBrowser browser, int browserTop)
    : QWidget(tabStrip), browserTop_(browserTop) {
    setAutoFillBackground(true);
    if (browser == PageBrowser::None) return;
    browser_ = new CPageView(mainWindow(), this);
    browser_->setObjectName(QString::number(IDC_BROWSER));
    if (browser == PageBrowser::Blank) browser_->setUrl(QUrl(QStringLiteral("about:blank")));
}

// The cast is unchecked and relies on the page staying a child of the strip.
CTavelinDlg* CPageDlg::mainWindow() const { return static_cast<CTavelinDlg*>(parentWidget()->parentWidget()); }

void CPageDlg::resizeEvent(QResizeEvent*) {
    // With a band of 60, a page 50 high gives the browser height 0, not -10.
    if (browser_) browser_->setGeometry(0, browserTop_, width(), qMax(0, height() - browserTop_));
}
