// Keeps a picture of a widget under TAVELIN_SCREENSHOT_DIR (set by the test's
// target) for a reader to look at; a picture that cannot be written fails the test.
#pragma once

#include <QDir>
#include <QTest>
#include <QWidget>

inline void SavePicture(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(TAVELIN_SCREENSHOT_DIR));
    // A run at another scale (QT_SCALE_FACTOR) keeps its pictures beside those at 100%.
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    QString fileName = QLatin1String(name);
    if (!scale.isEmpty() && scale != QStringLiteral("1")) fileName.replace(QStringLiteral(".png"), "-scale" + scale + ".png");
    const QString file = QStringLiteral(TAVELIN_SCREENSHOT_DIR "/") + fileName;
    QVERIFY(widget.grab().save(file));
    qInfo("saved %s", qPrintable(file));
}
