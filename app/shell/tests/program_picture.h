// Pictures of the real program for a reader to look at: the main window
// restored at a known size with its settings in a scratch folder, and each
// picture kept under TAVELIN_SCREENSHOT_DIR (set by the test's target).
#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/settings_store.h"

inline void PlaceWindowForPictures(const QTemporaryDir& scratch, int width, int height) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path() + "/settings");
    platform::RegWriteInt("WinMax", 0);
    platform::RegWriteInt("mx", 0);
    platform::RegWriteInt("my", 0);
    platform::RegWriteInt("cx", width);
    platform::RegWriteInt("cy", height);
}

// A picture that cannot be written fails the test.
inline void SaveProgramPicture(QWidget& widget, const QByteArray& name) {
    QDir().mkpath(QStringLiteral(TAVELIN_SCREENSHOT_DIR));
    const QString file = QStringLiteral(TAVELIN_SCREENSHOT_DIR "/") + QString::fromUtf8(name);
    QVERIFY(widget.grab().save(file));
    qInfo("saved %s", qPrintable(file));
}
