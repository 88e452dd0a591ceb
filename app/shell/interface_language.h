// The interface's language: English as written in the sources, or the
// translation catalogue compiled into the program for the given locale.
#pragma once

#include <QLocale>
#include <QTranslator>

// Loads the catalogue for `locale` into `translator` and installs it; false,
// leaving the English, when the program has no catalogue for that locale.
bool InstallInterfaceLanguage(QTranslator& translator, const QLocale& locale);
