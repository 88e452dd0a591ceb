/*
 * Turns the fragment of a res address into a resource path; the host is not compared, and a
 * fragment that is no unsigned number gives an empty string.
 */
#include "app/resources/page_pictures.h"

QString PagePicturePath(const QUrl& address) {
    const QString number = address.fragment();
    bool numeric = false;
    number.toUInt(&numeric);
    if (address.scheme() != QStringLiteral("res") || address.path() != QStringLiteral("/") || !numeric) return {};
    return QStringLiteral(":/res/") + number + QStringLiteral(".png");
}
