/*
 * Reads the files in the order given, joins their texts with line breaks and has the Text page
 * study them as one text.
 */
#include "app/shell/study_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextEdit>
#include <optional>

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/import_dlg.h"
#include "platform/message_box.h"

namespace {

// The file's text, or nothing after a message when it cannot be read.
std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::ShowMessage(
            QCoreApplication::translate("StudyFiles", "Couldn't open %1").arg(QFileInfo(path).fileName()));
        return std::nullopt;
    }
    QString text = QString::fromUtf8(file.readAll());
    // Removed from each file before the join, so that no mark ends up in the middle of the text.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

}  // namespace

void StudyFiles(CTavelinDlg& mainWindow, const QStringList& paths) {
    QStringList texts;
    for (const QString& path : paths)
        if (std::optional<QString> text = readText(path)) texts << *text;
    // An empty file still counts as a text, so on its own it clears the Text page.
    if (texts.isEmpty()) return;
    CImportDlg* textPage = mainWindow.textPage();
    mainWindow.ShowPage(CTavelinDlg::TabText);
    // OnStudy takes no text, so the edit has to be filled first.
    textPage->textEdit()->setPlainText(texts.join(QLatin1Char('\n')));
    textPage->OnStudy();
}
