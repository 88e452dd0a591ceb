/*
 * Shows a flat strip of tabs above an area for pages. The bar paints itself entirely, while the
 * control around it forwards calls to the bar and passes its currentChanged signal on. The control
 * holds no pages: its owner listens to the signal and places a page in pageRect. A background
 * colour set on the control goes to its palette and to the bar, so both parts match.
 */
#include "app/shell/en_tab_ctrl.h"

#include <QPainter>
#include <QPalette>

namespace {

const QColor kSelectedTab(0xF0, 0xF9, 0xFB);
const QColor kSelectedText(0, 64, 128);
const QColor kBackText(Qt::white);
const QColor kTabEdge(0x5F, 0x8F, 0xBF);

}  // namespace

CEnTabBar::CEnTabBar(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    // Without this, Qt could stretch the tabs to fill the bar instead of keeping their fixed
    // width.
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setFocusPolicy(Qt::NoFocus);
}

void CEnTabBar::setBackColour(const QColor& colour) {
    back_ = colour;
    update();
}

// Every tab gets the same size, whatever its caption or index.
QSize CEnTabBar::tabSizeHint(int) const { return {CEnTabCtrl::kTabWidth, CEnTabCtrl::kTabHeight}; }

QSize CEnTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void CEnTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole bar is filled first, which also covers the space to the right of the last tab.
    painter.fillRect(rect(), back_);
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        const bool selected = i == currentIndex();
        painter.fillRect(tab, selected ? kSelectedTab : back_);
        painter.setPen(kTabEdge);
        // Only the right edge is drawn, so neighbouring tabs share a single line.
        painter.drawLine(tab.topRight(), tab.bottomRight());
        // The painter keeps its font from one tab to the next, so bold is set or cleared each time
        // round.
        QFont font = painter.font();
        font.setBold(selected);
        painter.setFont(font);
        painter.setPen(selected ? kSelectedText : kBackText);
        painter.drawText(tab, Qt::AlignCenter, tabText(i));
    }
}

CEnTabCtrl::CEnTabCtrl(QWidget* parent) : QWidget(parent), bar_(new CEnTabBar(this)) {
    // A plain child widget does not fill its background by itself; with this it uses the palette's
    // Window colour, which setBackColour changes.
    setAutoFillBackground(true);
    connect(bar_, &QTabBar::currentChanged, this, &CEnTabCtrl::currentChanged);
}

void CEnTabCtrl::setBackColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    bar_->setBackColour(colour);
}

int CEnTabCtrl::addTab(const QString& caption) {
    return bar_->addTab(caption);
}

int CEnTabCtrl::count() const { return bar_->count(); }

int CEnTabCtrl::currentIndex() const { return bar_->currentIndex(); }

void CEnTabCtrl::setCurrentIndex(int index) { bar_->setCurrentIndex(index); }

// Leaves one pixel free at the left, right and bottom, and two more than the height of the strip
// at the top.
QRect CEnTabCtrl::pageRect() const { return rect().adjusted(1, kTabHeight + 2, -1, -1); }

// No layout manages the bar, so it is stretched to the new width here.
void CEnTabCtrl::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), kTabHeight); }
