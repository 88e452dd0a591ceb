// Flashcards in the real program: the to-learn words exported from the File
// menu in both formats, read back by File -> Import into emptied lists.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/shell/file_menu.h"
#include "gui_test_main.h"
#include "tests/support/models_required.h"
#include "lexicon/character_maps.h"
#include "lexicon/text_utils.h"
#include "save_picture.h"
#include "study_program.h"

namespace {

// Answers the next file dialog with this file and, when given, this filter.
void AnswerFileDialog(const QString& file, const QString& filterStart = {}) {
    // The caller arms this timer before it triggers the menu command, because the dialog runs
    // inside that call and the test's next statement is reached only when the dialog has closed.
    // The lambda captures by value, as this function has returned long before the 200 ms are over.
    QTimer::singleShot(200, [=] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog || !dialog->isVisible()) continue;
            // An empty filterStart leaves the dialog's own filter as it is. Otherwise the match is
            // on the beginning of the filter's text, so "Anki" is enough to pick the whole entry.
            for (const QString& filter : dialog->nameFilters())
                if (!filterStart.isEmpty() && filter.startsWith(filterStart)) dialog->selectNameFilter(filter);
            // As typed into the name box: the box keeps the proposed name otherwise.
            dialog->setDirectory(QFileInfo(file).path());
            // Only the bare file name goes into the box, so the directory has to be set first. The
            // box is looked up by the object name it has in Qt's own widget dialog.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(file).fileName());
            // QFileDialog::accept is protected, hence the call by name. Queued, it runs once this
            // handler has returned.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
}

// A file that can't be read gives an empty list, so a line count fails in the caller. Empty parts
// are dropped, and the newline at the end of the file doesn't count as a line.
QStringList Lines(const QString& file) {
    const std::optional<std::string> bytes = lexicon::readFileBytes(file.toStdString());
    if (!bytes) return {};
    return QString::fromStdString(*bytes).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class CardFilesEndToEnd : public QObject {
    Q_OBJECT

    std::string Gbk(const QString& text) const {
        // The learner's lists hold GBK bytes, so a word must pass through the running program's
        // maps before it is added or compared.
        return lexicon::unicodeToGbk(program_->window->lexicon()->maps, text.toStdU16String());
    }
    void Trigger(int command) const {
        for (QAction* action : program_->window->fileMenu()->actions())
            if (action->data().toInt() == command) action->trigger();
    }

    std::unique_ptr<StudyProgram> program_;
    QTemporaryDir files_;

private slots:
    void initTestCase() {
        if (!StudyProgram::Prepared()) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        program_ = std::make_unique<StudyProgram>();
        QVERIFY(program_->exposed);
    }

    void theFileMenuOffersExportImportAndRecentTexts() {
        QMenu* menu = program_->window->fileMenu();
        QStringList items;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) items << action->text();
        QCOMPARE(items, (QStringList{"Export to-learn words\u2026", "Export known words\u2026", "Import\u2026",
                                     "Recent texts"}));
        QToolButton* button = program_->window->fileButton();
        menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
        QTRY_VERIFY(menu->isVisible());
        SavePicture(*menu, "file-menu.png");
        menu->hide();
    }

    void cleanupTestCase() { program_.reset(); }

    void anExportIsReadBackByImport() {
        study::LearnerState& learner = program_->window->lexicon()->learner;
        for (const char* word : {"学习", "你好"})
            study::ApplyListChange(learner, Gbk(QString::fromUtf8(word)), {lexicon::LearnerList::ToLearn, true});

        const struct {
            const char* filter;
            const char* file;
            int fields;
        } formats[] = {{"Anki", "anki.txt", 5}, {"Pleco", "pleco.txt", 3}};
        // The last turn leaves pleco.txt behind, which the import below reads.
        for (const auto& format : formats) {
            const QString file = files_.filePath(QLatin1String(format.file));
            AnswerFileDialog(file, QLatin1String(format.filter));
            Trigger(FileMenu::ID_EXPORT_TO_LEARN);
            const QStringList lines = Lines(file);
            QCOMPARE(lines.size(), 2);
            // With no matching line, value(0) is an empty string, which splits into one field and
            // so fails the count of 5 or 3.
            const QString study = lines.filter(QStringLiteral("学习")).value(0);
            QCOMPARE(study.split('\t').size(), format.fields);
            QVERIFY2(study.contains(QStringLiteral("xué xí")) && study.contains("to learn"), qPrintable(study));
        }

        // Emptied so that the two words can come back only from the file.
        learner.lists.toLearnWords.clear();
        AnswerFileDialog(files_.filePath("pleco.txt"));
        Trigger(FileMenu::ID_IMPORT);
        QCOMPARE(learner.lists.toLearnWords, (std::set<std::string>{Gbk("学习"), Gbk("你好")}));
        QTRY_VERIFY(program_->boxes.texts().join('\n').contains("2 words added to the to-learn list"));
    }
};

TAVELIN_GUI_TEST_MAIN(CardFilesEndToEnd)

#include "card_files_e2e_test.moc"
