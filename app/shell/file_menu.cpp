/*
 * Turns the learner's lists into a flashcard file and back, with a file dialog before the work and
 * a message box after it. Both commands fetch the lexicon from the page services when they run, so
 * the menu can be built before one is loaded, and they do nothing while there is none. The filter
 * selected in the save dialog decides the card format of an export, whereas an import passes on
 * only the path.
 */
#include "app/shell/file_menu.h"

#include <QFileDialog>

#include "app/frame/page_services.h"
#include "app/shell/card_files.h"
#include "platform/message_box.h"

namespace {

// Translated when used: a translator is installed after static initialisation.
const char* const kAnkiFilter = QT_TRANSLATE_NOOP("FileMenu", "Anki cards, tab-separated (*.txt *.tsv)");
const char* const kPlecoFilter = QT_TRANSLATE_NOOP("FileMenu", "Pleco flashcards (*.txt)");
const char* const kAnyFilter = QT_TRANSLATE_NOOP("FileMenu", "All files (*)");

// Goes through UTF-16, so a name with Chinese characters does not depend on the narrow encoding of
// the locale.
std::filesystem::path PathOf(const QString& file) { return std::filesystem::path(file.toStdU16String()); }

}  // namespace

FileMenu::FileMenu(QWidget* parent, PageServices& services) : QMenu(tr("File"), parent), services_(services) {
    addAction(tr("Export to-learn words\u2026"), this, [this] { OnExport(false); })
        ->setData(ID_EXPORT_TO_LEARN);
    addAction(tr("Export known words\u2026"), this, [this] { OnExport(true); })->setData(ID_EXPORT_KNOWN);
    addAction(tr("Import\u2026"), this, &FileMenu::OnImport)->setData(ID_IMPORT);
}

void FileMenu::OnExport(bool known) {
    study::CLexicon* lexicon = services_.lexicon();
    if (!lexicon) return;
    const lexicon::LearnerList list = known ? lexicon::LearnerList::Known : lexicon::LearnerList::ToLearn;
    // Checked before the dialog, so that nobody picks a file name for an export that has nothing
    // to write.
    if (lexicon::wordsOf(lexicon->learner.lists, list).empty()) {
        platform::ShowMessage(known ? tr("There are no known words to export.")
                                    : tr("There are no to-learn words to export."));
        return;
    }
    const QString anki = tr(kAnkiFilter);
    const QString pleco = tr(kPlecoFilter);
    QString filter = anki;
    const QString file = QFileDialog::getSaveFileName(parentWidget(), tr("Export"),
                                                      QStringLiteral("tavelin-cards.txt"),
                                                      anki + ";;" + pleco, &filter);
    if (file.isEmpty()) return;
    // The dialog hands back the filter as the text it was given, so the comparison is with the
    // translated string. Whatever is not the Pleco filter, the preset included, is written
    // tab-separated.
    const review::CardFormat format = filter == pleco ? review::CardFormat::Pleco : review::CardFormat::Tsv;
    if (!ExportCards(*lexicon, list, format, PathOf(file)))
        platform::ShowMessage(tr("Couldn't write %1.").arg(file));
}

void FileMenu::OnImport() {
    study::CLexicon* lexicon = services_.lexicon();
    if (!lexicon) return;
    const QString file = QFileDialog::getOpenFileName(parentWidget(), tr("Import"), QString(),
                                                      tr(kAnkiFilter) + ";;" + tr(kPlecoFilter) + ";;" + tr(kAnyFilter));
    if (file.isEmpty()) return;
    const std::optional<review::ImportCount> count = ImportCards(*lexicon, PathOf(file));
    // No value means failure; counts of zero are still a result and get the summary below.
    if (!count) {
        platform::ShowMessage(tr("Couldn't read %1.").arg(file));
        return;
    }
    platform::ShowMessage(tr("%1 words added to the to-learn list, %2 already there, %3 known and left out.")
                              .arg(count->added)
                              .arg(count->alreadyToLearn)
                              .arg(count->alreadyKnown));
}
