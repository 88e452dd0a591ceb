/*
 * Judges a palette dark or light by lightness and passes a dark one to Qt WebEngine through its
 * environment variable.
 */
#include "platform/desktop_scheme.h"

#include <QByteArray>
#include <QPalette>

namespace platform {

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void PassSchemeToPages(const QPalette& palette) {
    if (!IsDarkPalette(palette)) return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--force-dark-mode")) return;
    // Flags already set are kept; trimming removes the leading space when there were none.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --force-dark-mode").trimmed());
}

}  // namespace platform
