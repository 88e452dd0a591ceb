// A dark desktop for the tests and the pictures.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "platform/desktop_scheme.h"

inline QPalette DarkPalette() {
    QPalette palette;
    const QColor window(0x2A, 0x2A, 0x2A), base(0x1E, 0x1E, 0x1E), text(0xEE, 0xEE, 0xEE);
    for (auto role : {QPalette::Window, QPalette::Button}) palette.setColor(role, window);
    for (auto role : {QPalette::Base, QPalette::AlternateBase}) palette.setColor(role, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// The application on the dark desktop, before its first page is made.
inline void MakeDesktopDark(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(DarkPalette());
    platform::PassSchemeToPages(app.palette());
}
