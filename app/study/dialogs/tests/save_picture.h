// Keeps a picture of a widget under TAVELIN_SCREENSHOT_DIR (set by the test's
// target) for a reader to look at; a picture that cannot be written fails the test.
#pragma once

#include <QDir>
#include <QTest>
#include <QWidget>

inline void SavePicture(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(TAVELIN_SCREENSHOT_DIR));
    const QString file = QStringLiteral(TAVELIN_SCREENSHOT_DIR "/") + QLatin1String(name);
    QVERIFY(widget.grab().save(file));
    qInfo("saved %s", qPrintable(file));
}
