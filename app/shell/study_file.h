// "tavelin FILE" (a file manager's "Open with"): the file's UTF-8 text is put
// on the Text page and studied.
#pragma once

#include <QString>

class CTavelinDlg;

// The first argument after the program name as an absolute path (taken before
// the program makes its own folder the working folder); empty without one.
QString StudyFileArgument(const QStringList& arguments);

// A file that cannot be read is reported and the Text page stays as it was.
// Bytes that are not UTF-8 show as replacement characters; a byte-order mark is dropped.
void StudyFile(CTavelinDlg& mainWindow, const QString& path);
