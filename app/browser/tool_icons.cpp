/*
 * Picks the picture for a tool button: six ids take a standard icon from the given style, while
 * Study and Favorites are painted in code. Painted() prepares a transparent pixmap and lends its
 * painter to one of the two drawing functions.
 */
#include "app/browser/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QtMath>

#include "app/browser/browser_dlg.h"

namespace {

// The drawing functions use absolute coordinates made for this size, so changing it alone would
// crop or shrink nothing to fit.
constexpr int kSize = 24;
const QColor kInk(0x1F, 0x3A, 0x5F);

QIcon Painted(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(picture);
}

void DrawStar(QPainter& p) {
    QPainterPath star;
    const QPointF centre(12, 12.5);
    // Ten points, 36 degrees apart, alternate between tip and notch. Since y grows downwards, -90
    // degrees is the top: i = 0 gives (12, 2) and i = 5 the lowest notch at (12, 17).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 10.5 : 4.5;
        const double angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xF5, 0xC2, 0x18));
    p.drawPath(star);
}

void DrawBook(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(12, 7), QPointF(12, 21), QPointF(2, 19)}));
    p.drawPolygon(QPolygonF({QPointF(22, 5), QPointF(12, 7), QPointF(12, 21), QPointF(22, 19)}));
    p.setPen(QPen(QColor(0x1E, 0x6F, 0xD9), 1));
    // The lines drop 1.2 towards the spine at x = 12, following the slant of the pages.
    for (double y : {10.0, 13.0, 16.0}) {
        p.drawLine(QPointF(4, y), QPointF(10, y + 1.2));
        p.drawLine(QPointF(14, y + 1.2), QPointF(20, y));
    }
}

}  // namespace

QIcon ToolIcon(int iconId, const QStyle* style) {
    switch (iconId) {
    case CBrowserDlg::IDI_HOME: return style->standardIcon(QStyle::SP_DirHomeIcon);
    case CBrowserDlg::IDI_BACK: return style->standardIcon(QStyle::SP_ArrowBack);
    case CBrowserDlg::IDI_FORWARD: return style->standardIcon(QStyle::SP_ArrowForward);
    case CBrowserDlg::IDI_OPEN: return style->standardIcon(QStyle::SP_MediaPlay);
    case CBrowserDlg::IDI_RELOAD: return style->standardIcon(QStyle::SP_BrowserReload);
    case CBrowserDlg::IDI_STOP: return style->standardIcon(QStyle::SP_BrowserStop);
    case CBrowserDlg::IDI_STUDY: return Painted(DrawBook);
    case CBrowserDlg::IDI_FAVORITES: return Painted(DrawStar);
    // An unknown id gives a null icon.
    default: return {};
    }
}
