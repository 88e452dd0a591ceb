/*
 * Replaces the web view's own context menu with two commands that go to PageServices; exec blocks
 * until the menu closes, so a local menu suffices.
 */
#include "app/frame/page_view.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "app/frame/page_services.h"

CPageView::CPageView(PageServices& services, QWidget* parent) : QWebEngineView(parent), services_(services) {}

void CPageView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(QStringLiteral("wb"), this);
    menu.addAction(tr("Select All"), this, [this] { services_.SelectAll(); });
    menu.addAction(tr("Copy"), this, [this] { services_.Copy(); });
    menu.exec(event->globalPos());
}
