// The browser control of a page (control 1009). Its context menu is the
// program's own "wb" menu; the chosen command goes to the page's services.
#pragma once

#include <QCoreApplication>
#include <QWebEngineView>

class PageServices;

class CPageView : public QWebEngineView {
    Q_DECLARE_TR_FUNCTIONS(CPageView)

public:
    static constexpr int IDR_WB_MENU = 174;

    CPageView(PageServices& services, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PageServices& services_;
};
