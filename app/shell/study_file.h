// "tavelin FILE..." (a file manager's "Open with"): the files' UTF-8 texts are
// put on the Text page one after another and studied.
#pragma once

#include <QStringList>

class CTavelinDlg;

// A file that cannot be read is reported and left out; when none can be read
// the Text page stays as it was. Bytes that are not UTF-8 show as replacement
// characters; a byte-order mark is dropped.
void StudyFiles(CTavelinDlg& mainWindow, const QStringList& paths);
