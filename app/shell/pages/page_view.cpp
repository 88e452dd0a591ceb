/*
 * Replaces the web engine's context menu with two commands that the main window applies to its
 * current page's browser; the menu lives on the stack because exec waits until it closes.
 */
#include "app/shell/pages/page_view.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "app/shell/tavelin_dlg.h"

CPageView::CPageView(CTavelinDlg* mainWindow, QWidget* parent) : QWebEngineView(parent), mainWindow_(mainWindow) {}

void CPageView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(QStringLiteral("wb"), this);
    menu.addAction(QStringLiteral("Select All"), mainWindow_, &CTavelinDlg::OnSelectAll);
    menu.addAction(QStringLiteral("Copy"), mainWindow_, &CTavelinDlg::OnCopy);
    menu.exec(event->globalPos());
}
