/*
 * Picks the catalogue by locale, named like tavelin_de, and installs it by address, so the
 * translator must outlive its use.
 */
#include "app/shell/interface_language.h"

#include <QCoreApplication>

bool InstallInterfaceLanguage(QTranslator& translator, const QLocale& locale) {
    if (!translator.load(locale, QStringLiteral("tavelin"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
