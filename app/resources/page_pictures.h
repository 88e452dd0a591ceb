// The program's pictures as its pages address them: "res://Tavelin.exe/#2000"
// is picture 2000, kept as the Qt resource ":/res/2000.png".
#pragma once

#include <QString>
#include <QUrl>

// The resource of a picture address; empty for any other address.
QString PagePicturePath(const QUrl& address);
