// The browser control of a page (control 1009). Its context menu is the
// program's own "wb" menu; the chosen command goes to the main window.
#pragma once

#include <QWebEngineView>

class CTavelinDlg;

class CPageView : public QWebEngineView {
public:
    static constexpr int IDR_WB_MENU = 174;

    CPageView(CTavelinDlg* mainWindow, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CTavelinDlg* mainWindow_;
};
