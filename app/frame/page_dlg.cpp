/*
 * Sets up a page's optional browser and keeps it filling the page below browserTop_. With
 * PageBrowser::None browser_ stays null, so the resize handler tests it first.
 */
#include "app/frame/page_dlg.h"

#include <QUrl>

#include "app/frame/page_view.h"

CPageDlg::CPageDlg(QWidget* parent, PageServices& services, PageBrowser browser, int browserTop)
    : QWidget(parent), services_(services), browserTop_(browserTop) {
    setAutoFillBackground(true);
    if (browser == PageBrowser::None) return;
    browser_ = new CPageView(services, this);
    browser_->setObjectName(QString::number(IDC_BROWSER));
    // A Deferred browser is created too, but gets no document here.
    if (browser == PageBrowser::Blank) browser_->setUrl(QUrl(QStringLiteral("about:blank")));
}

void CPageDlg::resizeEvent(QResizeEvent*) {
    if (browser_) browser_->setGeometry(0, browserTop_, width(), qMax(0, height() - browserTop_));
}
