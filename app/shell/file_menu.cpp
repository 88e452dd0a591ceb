#include "app/shell/file_menu.h"

#include <QFileDialog>

#include "app/frame/page_services.h"
#include "app/shell/card_files.h"
#include "platform/message_box.h"

namespace {

const QString kAnkiFilter = QStringLiteral("Anki cards, tab-separated (*.txt *.tsv)");
const QString kPlecoFilter = QStringLiteral("Pleco flashcards (*.txt)");
const QString kAnyFilter = QStringLiteral("All files (*)");

std::filesystem::path PathOf(const QString& file) { return std::filesystem::path(file.toStdU16String()); }

}  // namespace

FileMenu::FileMenu(QWidget* parent, PageServices& services) : QMenu(QStringLiteral("File"), parent), services_(services) {
    addAction(QStringLiteral("Export to-learn words\u2026"), this, [this] { OnExport(false); })
        ->setData(ID_EXPORT_TO_LEARN);
    addAction(QStringLiteral("Export known words\u2026"), this, [this] { OnExport(true); })->setData(ID_EXPORT_KNOWN);
    addAction(QStringLiteral("Import\u2026"), this, &FileMenu::OnImport)->setData(ID_IMPORT);
}

void FileMenu::OnExport(bool known) {
    study::CLexicon* lexicon = services_.lexicon();
    if (!lexicon) return;
    const lexicon::LearnerList list = known ? lexicon::LearnerList::Known : lexicon::LearnerList::ToLearn;
    if (lexicon::wordsOf(lexicon->learner.lists, list).empty()) {
        platform::ShowMessage(known ? QStringLiteral("There are no known words to export.")
                                    : QStringLiteral("There are no to-learn words to export."));
        return;
    }
    QString filter = kAnkiFilter;
    const QString file = QFileDialog::getSaveFileName(parentWidget(), QStringLiteral("Export"),
                                                      QStringLiteral("tavelin-cards.txt"),
                                                      kAnkiFilter + ";;" + kPlecoFilter, &filter);
    if (file.isEmpty()) return;
    const review::CardFormat format = filter == kPlecoFilter ? review::CardFormat::Pleco : review::CardFormat::Tsv;
    if (!ExportCards(*lexicon, list, format, PathOf(file)))
        platform::ShowMessage(QStringLiteral("Couldn't write %1.").arg(file));
}

void FileMenu::OnImport() {
    study::CLexicon* lexicon = services_.lexicon();
    if (!lexicon) return;
    const QString file = QFileDialog::getOpenFileName(parentWidget(), QStringLiteral("Import"), QString(),
                                                      kAnkiFilter + ";;" + kPlecoFilter + ";;" + kAnyFilter);
    if (file.isEmpty()) return;
    const std::optional<review::ImportCount> count = ImportCards(*lexicon, PathOf(file));
    if (!count) {
        platform::ShowMessage(QStringLiteral("Couldn't read %1.").arg(file));
        return;
    }
    platform::ShowMessage(QStringLiteral("%1 words added to the to-learn list, %2 already there, %3 known and left out.")
                              .arg(count->added)
                              .arg(count->alreadyToLearn)
                              .arg(count->alreadyKnown));
}
