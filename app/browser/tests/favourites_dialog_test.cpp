/*
 * Drives the favourites dialog through its widgets and methods, and checks both the rows it shows
 * and the bytes it leaves in WebFavourites.txt. A typical test writes that file, opens a dialog
 * with Open(), acts on it, closes it and reads the file again. init() gives each test a new
 * ProgramFixture and an empty unsaved_, while the web view and the message box watcher are made
 * once and shared by the whole run. An addition opens a nested modal dialog, so its answer has to
 * be queued with AnswerAdd() before OnAdd() is called.
 */
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <functional>
#include <memory>

#include "app/browser/dialog_favourite_add.h"
#include "app/browser/dialog_favourites.h"
#include "app/shell/url_schemes.h"
#include "gui_test_main.h"
#include "message_box_watcher.h"
#include "platform/settings_store.h"
#include "program_fixture.h"

namespace {

using lexicon::testing::readBytes;
using lexicon::testing::writeBytes;

QStringList Names(const QTreeWidget* list) {
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) names << list->topLevelItem(row)->text(0);
    return names;
}

// Returns -1 when nothing is selected. The list allows a single selection, so the first selected
// item is the only one.
int SelectedRow(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

// Answers the next "Add a Favorite" dialog: with a name it is typed and OK pressed, without one Cancel.
void AnswerAdd(std::optional<QString> name, QString* shownTitle = nullptr) {
    // The zero timer fires once an event loop runs, which is inside the modal dialog that OnAdd()
    // opens; code placed after OnAdd() would come too late to answer it.
    QTimer::singleShot(0, [name, shownTitle] {
        auto* add = dynamic_cast<DialogFavouriteAdd*>(QApplication::activeModalWidget());
        // The add dialog may not be the active modal widget yet at this turn of the event loop, so
        // the same answer is queued again for the next one.
        if (add == nullptr) return AnswerAdd(name, shownTitle);
        // Read before the name is typed over it, so the caller gets the name the dialog proposed.
        // The string pointed to must live until the timer has fired.
        if (shownTitle) *shownTitle = add->nameBox()->text();
        // Only an absent name cancels; an empty string would still be typed and accepted.
        if (!name) return add->reject();
        add->nameBox()->setText(*name);
        add->accept();
    });
}

}  // namespace

class FavouritesDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> fixture_;
    std::unique_ptr<MessageBoxWatcher> boxes_;
    std::unique_ptr<QWebEngineView> view_;
    // Handed to each dialog that Open() makes, so that entries one dialog could not save can reach
    // the next. init() empties it to keep tests apart.
    std::optional<browser::UnsavedFavourites> unsaved_;

    // Reads fixture_, so it can be called only between init() and cleanup().
    std::filesystem::path File() const { return fixture_->documents() / "Tavelin" / "WebFavourites.txt"; }

    // Uses show() and not exec(), so the test keeps control and can act on the dialog while it is
    // open. The caller owns the dialog.
    std::unique_ptr<DialogFavourites> Open(const QString& title = "Page", const QString& address = "https://p/") {
        auto dialog =
            std::make_unique<DialogFavourites>(nullptr, view_.get(), title, address, fixture_->documents(), unsaved_);
        dialog->show();
        return dialog;
    }

    // Adds an entry of this name for the current page.
    void Add(DialogFavourites& dialog, const QString& name) {
        // The order matters: OnAdd() returns only after the add dialog has been answered.
        AnswerAdd(name);
        dialog.OnAdd();
    }

private slots:
    void initTestCase() {
        // The handler is in place on the default profile before the view, which uses that profile,
        // is created.
        InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), new PageSchemeHandler(this));
        boxes_ = std::make_unique<MessageBoxWatcher>();
        view_ = std::make_unique<QWebEngineView>();
    }

    void init() {
        fixture_ = std::make_unique<ProgramFixture>();
        unsaved_.reset();
    }
    // A dialog held in a test's local variable is already destroyed here, so it never outlives the
    // documents folder it was given.
    void cleanup() { fixture_.reset(); }

    // Opening creates the file with no bytes; closing writes the list, and an empty list is
    // written as the UTF-8 byte order mark alone.
    void firstOpeningCreatesTheFolderAndAnEmptyFile() {
        auto dialog = Open();
        QVERIFY(std::filesystem::is_regular_file(File()));
        QCOMPARE(readBytes(File()), std::string());
        QCOMPARE(dialog->list()->topLevelItemCount(), 0);
        dialog->close();
        QCOMPARE(readBytes(File()), std::string("\xEF\xBB\xBF"));
    }

    void theDialogsControls() {
        auto dialog = Open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Favorites"));
        const std::pair<int, const char*> tips[] = {
            {DialogFavourites::IDC_ADD, "Set the current page as a  favourite"},
            {DialogFavourites::IDC_DELETE, "Delete a favourite"},
            {DialogFavourites::IDC_SET_HOME, "Set the current page as home page"}};
        // The buttons are found by object name, which is the decimal text of their id.
        for (auto [id, tip] : tips)
            QCOMPARE(dialog->findChild<QPushButton*>(QString::number(id))->toolTip(), QString::fromUtf8(tip));
        QCOMPARE(dialog->sortBox()->text(), QStringLiteral("Sort by names"));
        QTreeWidget* list = dialog->list();
        QCOMPARE(list->geometry(), QRect(10, 40, dialog->width() - 20, dialog->height() - 70));
        QVERIFY(list->isHeaderHidden());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->columnWidth(0), list->width() - 5);
        // Column 1 holds the address of the entry; the user sees the name only.
        QVERIFY(list->isColumnHidden(1));
        dialog->resize(600, 500);
        // The margins are those checked before: 600 - 20 = 580 wide and 500 - 70 = 430 high, which
        // leaves 30 pixels below the list.
        QCOMPARE(list->geometry(), QRect(10, 40, 580, 430));
        QVERIFY(list->isColumnHidden(1));
    }

    // Sorting changes the view only: after C, A, B are added the sorted list shows A, B, C, but
    // the file and the reopened dialog keep C, A, B.
    void entriesKeepTheirOrderOfAdditionAndSortByName() {
        {
            auto dialog = Open("Title", "https://c/");
            QString shownTitle;
            AnswerAdd(QStringLiteral("C"), &shownTitle);
            dialog->OnAdd();
            QCOMPARE(shownTitle, QStringLiteral("Title"));
            Add(*dialog, "A");
            Add(*dialog, "B");
            QCOMPARE(Names(dialog->list()), QStringList({"C", "A", "B"}));
            // The entry just added is selected: B is the third, so row 2.
            QCOMPARE(SelectedRow(dialog->list()), 2);
            dialog->sortBox()->click();
            QCOMPARE(Names(dialog->list()), QStringList({"A", "B", "C"}));
            dialog->close();
        }
        QCOMPARE(readBytes(File()), std::string("C|||https://c/\nA|||https://c/\nB|||https://c/\n"));
        auto reopened = Open();
        // The sort choice lasts only as long as the dialog; a new one starts unsorted.
        QVERIFY(!reopened->sortBox()->isChecked());
        QCOMPARE(Names(reopened->list()), QStringList({"C", "A", "B"}));
    }

    void cancellingAnAdditionChangesNothing() {
        writeBytes(File(), "one|||https://1/\n");
        auto dialog = Open();
        AnswerAdd(std::nullopt);
        dialog->OnAdd();
        QCOMPARE(Names(dialog->list()), QStringList({"one"}));
    }

    void deletingTheLastRowSelectsTheNewLastRow() {
        writeBytes(File(), "a|||https://a/\nb|||https://b/\nc|||https://c/\n");
        auto dialog = Open();
        // Deleting row 2 of three leaves row 1 as the last row, and that one becomes selected.
        dialog->list()->setCurrentItem(dialog->list()->topLevelItem(2));
        dialog->OnDelete();
        QCOMPARE(Names(dialog->list()), QStringList({"a", "b"}));
        QCOMPARE(SelectedRow(dialog->list()), 1);
        dialog->list()->setCurrentItem(dialog->list()->topLevelItem(0));
        dialog->OnDelete();
        QCOMPARE(SelectedRow(dialog->list()), 0);
        // No row is chosen here: the call relies on the selection that the previous deletion left
        // on row 0.
        dialog->OnDelete();
        QCOMPARE(dialog->list()->topLevelItemCount(), 0);
        dialog->close();
        QCOMPARE(readBytes(File()), std::string("\xEF\xBB\xBF"));
    }

    void deletingWithoutASelectionAsksForOne() {
        writeBytes(File(), "a|||https://a/\n");
        auto dialog = Open();
        // clearSelection() leaves the current item as it was, so the dialog must go by the
        // selection to notice that nothing is chosen.
        dialog->list()->clearSelection();
        dialog->OnDelete();
        QCOMPARE(boxes_->texts().last(), QStringLiteral("Please select an item first.\n"));
        QCOMPARE(Names(dialog->list()), QStringList({"a"}));
    }

    void extraPiecesAreIgnoredAndLinesWithoutSeparatorDropped() {
        // The first line has spaces around its text, extra pieces and a CR LF end, the second has
        // no separator, and the last has no line end.
        writeBytes(File(), "  name|||https://n/|||more|||and more \r\njust some text\nlast|||https://l/");
        {
            auto dialog = Open();
            QCOMPARE(Names(dialog->list()), QStringList({"name", "last"}));
            QCOMPARE(dialog->list()->topLevelItem(0)->text(1), QStringLiteral("https://n/"));
            // Leaving by reject() writes the list just as close() does, and the rewritten file
            // holds the trimmed name, one address per entry and plain LF ends.
            dialog->reject();
        }
        QCOMPARE(readBytes(File()), std::string("name|||https://n/\nlast|||https://l/\n"));
    }

    // Name and address are both equal, so the two entries cannot be told apart; the selection
    // lands on the first, row 0, and not on the row just added.
    void theSamePageTwiceGivesTwoEntriesAndSelectsTheFirst() {
        auto dialog = Open("Same", "https://same/");
        Add(*dialog, "Same");
        Add(*dialog, "Same");
        QCOMPARE(Names(dialog->list()), QStringList({"Same", "Same"}));
        QCOMPARE(SelectedRow(dialog->list()), 0);
    }

    void aDoubleClickOpensTheEntryInTheBrowserAndClosesTheDialog() {
        writeBytes(File(), "blank|||about:blank#one\nscript|||javascript:document.title='run'\n");
        auto dialog = Open();
        QTreeWidget* list = dialog->list();
        // Item views take mouse input on their viewport, and visualItemRect() gives coordinates in
        // that same widget.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        QTRY_COMPARE(view_->url(), QUrl("about:blank#one"));
        // Waiting for the title here makes sure that the page has settled before the script entry
        // is tried, whose effect would show in the title.
        QTRY_COMPARE(view_->title(), QStringLiteral("about:blank#one"));
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // An address that would run script in the current page is not followed, and the dialog stays.
        dialog = Open();
        // The previous dialog was destroyed by the assignment above and its list with it, so the
        // pointer has to be fetched again.
        list = dialog->list();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        // A navigation or script would take effect later, so the checks that nothing happened need
        // some time to pass first.
        QTest::qWait(300);
        QCOMPARE(view_->url(), QUrl("about:blank#one"));
        QVERIFY(view_->title() != QStringLiteral("run"));
        QVERIFY(dialog->isVisible());
        // Below the rows nothing is selected.
        list->clearSelection();
        // Five pixels above the bottom edge of the viewport, well below the two rows.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
        QTRY_COMPARE(boxes_->texts().last(), QStringLiteral("Please double-click on a favourite.\n"));
    }

    void theCloseButtonClosesTheDialogAndWritesTheList() {
        writeBytes(File(), "a|||https://a/\n");
        auto dialog = Open();
        QPushButton* close = nullptr;
        // This button is looked up by its text, not by an id as the others are.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Close")) close = button;
        QVERIFY(close);
        QVERIFY(close->isVisible());
        close->click();
        QVERIFY(!dialog->isVisible());
        // An unchanged list is written back byte for byte; a list with entries gets no byte order
        // mark.
        QCOMPARE(readBytes(File()), std::string("a|||https://a/\n"));
    }

    void setHomeStoresTheCurrentPage() {
        auto dialog = Open("Home", "https://home.example/");
        dialog->findChild<QPushButton*>(QString::number(DialogFavourites::IDC_SET_HOME))->click();
        QCOMPARE(platform::RegReadText("browser_home"), std::optional<QString>("https://home.example/"));
        QCOMPARE(boxes_->texts().last(), QStringLiteral("You have set the page as your home page: \r\nhttps://home.example/"));
        // It confirms what the learner asked for: no warning.
        QCOMPARE(boxes_->icons().last(), QMessageBox::Information);
    }

    void aFileThatCannotBeReadStartsAnEmptyList() {
        // A directory in the file's place makes the path exist while it can be neither read nor
        // written as a file.
        std::filesystem::create_directories(File());
        auto dialog = Open();
        QCOMPARE(boxes_->texts().last(), QStringLiteral("File of learning state not found!"));
        QCOMPARE(dialog->list()->topLevelItemCount(), 0);
        Add(*dialog, "x");
        dialog->close();
        // Closing tries to save, which fails for the same reason; the message has to name the
        // path, and the directory must be left alone.
        QVERIFY(boxes_->texts().last().contains(QString::fromStdString(File().string())));
        QVERIFY(std::filesystem::is_directory(File()));
    }

    // Two instances, each with its dialog open on the same file: both additions are kept.
    void twoInstancesAdditionsBothSurvive() {
        writeBytes(File(), "a|||https://a/\n");
        // Stands for the second instance's own memory of unsaved entries, separate from unsaved_.
        std::optional<browser::UnsavedFavourites> otherUnsaved;
        auto first = Open("First", "https://first/");
        DialogFavourites second(nullptr, view_.get(), "Second", "https://second/", fixture_->documents(), otherUnsaved);
        second.show();
        Add(*first, "first");
        Add(second, "second");
        // Both dialogs were opened when the file held only "a". The first close adds "first"; the
        // second must merge with the file as it is now, because writing just its own list of "a"
        // and "second" would lose "first".
        first->close();
        second.close();
        QCOMPARE(readBytes(File()), std::string("a|||https://a/\nfirst|||https://first/\nsecond|||https://second/\n"));
    }

    // A save that fails names the file and why; the list is kept and saved by the next dialog.
    void aFailedSaveIsShownAndTheListKept() {
        writeBytes(File(), "a|||https://a/\n");
        std::filesystem::path blocker = File();
        // Saving goes through this name beside the real file, so a directory here makes the save
        // fail while the old contents stay whole.
        blocker += ".tmp";
        std::filesystem::create_directories(blocker);
        auto dialog = Open("Kept", "https://kept/");
        Add(*dialog, "kept");
        dialog->close();
        QCOMPARE(boxes_->texts().last(),
                 QString::fromStdString("Your favourites could not be saved:\n" + File().string() +
                                        ": cannot be opened for writing: Is a directory\n"
                                        "They are kept and saved again when you next close Favorites."));
        QCOMPARE(readBytes(File()), std::string("a|||https://a/\n"));
        std::filesystem::remove(blocker);
        auto again = Open();
        // The file still holds only "a", so "kept" can come only from the entries remembered after
        // the failed save.
        QCOMPARE(Names(again->list()), QStringList({"a", "kept"}));
        again->close();
        QCOMPARE(readBytes(File()), std::string("a|||https://a/\nkept|||https://kept/\n"));
        // A save that succeeds empties the memory, or the same entries would be offered again.
        QVERIFY(!unsaved_);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included below,
// after the class definition.
TAVELIN_GUI_TEST_MAIN(FavouritesDialogTest)
#include "favourites_dialog_test.moc"
