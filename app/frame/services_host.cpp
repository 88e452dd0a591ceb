/*
 * Reads a font size setting by its Latin-1 name as UTF-16 text.
 */
#include "app/frame/services_host.h"

#include "platform/settings_store.h"

std::u16string FontSettingCss(const char* name) {
    return platform::FontPercent(QString::fromLatin1(name)).toStdU16String();
}
