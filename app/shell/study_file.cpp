#include "app/shell/study_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextEdit>

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/import_dlg.h"
#include "platform/message_box.h"

QString StudyFileArgument(const QStringList& arguments) {
    return arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();
}

void StudyFile(CTavelinDlg& mainWindow, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::ShowMessage(QStringLiteral("Couldn't open %1").arg(QFileInfo(path).fileName()));
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    CImportDlg* textPage = mainWindow.textPage();
    mainWindow.ShowPage(CTavelinDlg::TabText);
    textPage->textEdit()->setPlainText(text);
    textPage->OnStudy();
}
