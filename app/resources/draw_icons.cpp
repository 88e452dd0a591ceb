// Draws the pictures the study pages show, as 16x16 PNG files:
//   tavelin-draw-icons FOLDER  ->  FOLDER/2000.png (speaker), 2003.png (to the
//   Advanced page), 2004.png (translate).
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 16;
const QColor kInk(0x1F, 0x3A, 0x5F);
const QColor kBlue(0x1E, 0x6F, 0xD9);
const QColor kOrange(0xF0, 0x8A, 0x24);

void drawSpeaker(QPainter& p) {
    QPainterPath body;
    // The half coordinates put a pen of width 1 on whole pixels: around x 1.5 it covers 1 to 2.
    body.moveTo(1.5, 5.5);
    body.lineTo(4.5, 5.5);
    body.lineTo(8.5, 2);
    body.lineTo(8.5, 14);
    body.lineTo(4.5, 10.5);
    body.lineTo(1.5, 10.5);
    body.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at -50 and spanning 100 degrees gives a curve that ends at +50, even above and below the
    // speaker's axis.
    p.drawArc(QRectF(7, 5, 5, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(6.5, 2.5, 8.5, 11), -55 * 16, 110 * 16);
}

void drawToAdvanced(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    // The sheet is drawn before the arrow, which has to lie on top: the sheet ends at x 10.5 and
    // the arrow runs from 7 to 15.5.
    p.drawRect(QRectF(1.5, 1.5, 9, 13));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (double y : {4.5, 7.0, 9.5, 12.0}) p.drawLine(QPointF(3.5, y), QPointF(8.5, y));
    QPainterPath arrow;
    // The shaft is 3 high, from y 6.5 to 9.5, and the head widens to 8, from 4 to 12, with its tip
    // halfway at y 8.
    arrow.moveTo(7, 6.5);
    arrow.lineTo(11, 6.5);
    arrow.lineTo(11, 4);
    arrow.lineTo(15.5, 8);
    arrow.lineTo(11, 12);
    arrow.lineTo(11, 9.5);
    arrow.lineTo(7, 9.5);
    arrow.closeSubpath();
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kOrange);
    p.drawPath(arrow);
}

// A Latin "A" on one card and the character 中 on the other.
void drawTranslate(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kOrange);
    // The orange card comes first, so the blue one covers the corner they share, from 6.5 to 9.5
    // both ways.
    p.drawRoundedRect(QRectF(0.5, 0.5, 9, 9), 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8), QPointF(5, 2.3), QPointF(7.5, 8)}));
    // At y 6 the two slanted strokes stand near x 3.4 and 6.6, so a bar from 3.5 to 6.5 joins
    // them.
    p.drawLine(QPointF(3.5, 6), QPointF(6.5, 6));

    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(6.5, 6.5, 9, 9), 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8.5, 9, 5, 3.5));
    // The stroke at x 11 passes through the middle of the box, which spans 8.5 to 13.5, and sticks
    // out above and below it.
    p.drawLine(QPointF(11, 7.5), QPointF(11, 14.5));
}

bool save(const QString& folder, const char* name, const std::function<void(QPainter&)>& draw) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn with
    // transparency around it.
    image.fill(Qt::transparent);
    {
        // The painter has a block of its own so that it has finished with the image before the
        // image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return image.save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG");
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when a picture could not be written and 0 when all
// three were.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavelin-draw-icons FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result is not needed here: if the folder could not be made, saving the first picture
    // fails.
    QDir().mkpath(folder);
    // The chain stops at the first failure, so the pictures after it are not attempted.
    bool saved = save(folder, "2000.png", drawSpeaker) && save(folder, "2003.png", drawToAdvanced) &&
                 save(folder, "2004.png", drawTranslate);
    if (!saved) std::fprintf(stderr, "tavelin-draw-icons: cannot write into %s\n", argv[1]);
    return saved ? 0 : 1;
}
