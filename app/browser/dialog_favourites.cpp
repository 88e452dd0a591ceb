/*
 * Shows the favourites in a list, changes them and writes them back on closing. The constructor
 * reads the file or takes over a list that could not be saved earlier; opened_ keeps the state at
 * opening and favourites_ the working list. Adding and deleting change favourites_, after which
 * display() builds the rows anew, so a row number holds just for the current sort order. Closing
 * by any button or by a double-click passes through done(), which saves.
 */
#include "app/browser/dialog_favourites.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include "app/browser/core/favourites_file.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/control_names.h"

namespace {

// The address column is hidden and carries each row's address for OnDoubleClick.
enum Column { NameColumn, AddressColumn };

// Gives the state that the later save is measured against. For an unsaved list this is what the
// earlier dialog had opened, not what it ended with: if A and B were opened and C was added, this
// returns A and B, so that C still counts as an addition. A file that cannot be read is reported
// and gives an empty list.
std::vector<browser::FavouriteEntry> OpenFavourites(const std::filesystem::path& file,
                                                    const std::optional<browser::UnsavedFavourites>& unsaved) {
    if (unsaved) return unsaved->opened;
    browser::EnsureFavouritesFile(file);
    std::optional<std::vector<browser::FavouriteEntry>> entries = browser::ReadFavouritesFile(file);
    if (entries) return *entries;
    platform::ShowMessage(QCoreApplication::translate("DialogFavourites", "File of learning state not found!"));
    return {};
}

QPushButton* MakeButton(const QString& caption, const QString& tip, int id, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::number(id));
    button->setToolTip(tip);
    button->setAccessibleName(caption);
    // Push buttons in a dialog are auto-default otherwise, and Enter would press one of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Members are initialised in the order of their declaration, so file_ must stay before opened_,
// and opened_ before favourites_. The unsaved list is held by reference and must outlive the
// dialog; it is left as it is until done().
DialogFavourites::DialogFavourites(QWidget* parent, QWebEngineView* browser, const QString& title,
                                   const QString& address, const std::filesystem::path& documentsFolder,
                                   std::optional<browser::UnsavedFavourites>& unsaved)
    : QDialog(parent),
      browser_(browser),
      title_(title),
      address_(address),
      file_(browser::FavouritesPath(documentsFolder)),
      unsaved_(unsaved),
      opened_(OpenFavourites(file_, unsaved)),
      favourites_(unsaved ? unsaved->entries : opened_),
      sort_(new QCheckBox(tr("Sort by names"), this)),
      list_(new QTreeWidget(this)),
      hint_(new QLabel(tr("* Double-click on an item to go to the page."), this)),
      close_(new QPushButton(tr("Close"), this)) {
    setWindowTitle(tr("Favorites"));
    resize(420, 360);

    QPushButton* add = MakeButton(tr("Add"), tr("Set the current page as a  favourite"), IDC_ADD, this);
    QPushButton* remove = MakeButton(tr("Delete"), tr("Delete a favourite"), IDC_DELETE, this);
    QPushButton* home = MakeButton(tr("Set Home"), tr("Set the current page as home page"),
                                   IDC_SET_HOME, this);
    sort_->setObjectName(QString::number(IDC_SORT));
    platform::NameControl(sort_, sort_->text());
    platform::NameControl(list_, tr("Favourites"));
    // The top row has fixed places; what depends on the dialog's size is placed in resizeEvent.
    add->setGeometry(kListSide, 8, 70, 24);
    remove->setGeometry(kListSide + 78, 8, 70, 24);
    sort_->setGeometry(kListSide + 160, 8, 120, 24);
    home->setGeometry(kListSide + 284, 8, 80, 24);
    connect(add, &QPushButton::clicked, this, &DialogFavourites::OnAdd);
    connect(remove, &QPushButton::clicked, this, &DialogFavourites::OnDelete);
    // The clicked signal comes from a click, not from setChecked, so code that sets the box must
    // call OnSort itself.
    connect(sort_, &QCheckBox::clicked, this, &DialogFavourites::OnSort);
    connect(home, &QPushButton::clicked, this, &DialogFavourites::OnSetHome);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &DialogFavourites::reject);

    list_->setObjectName(QString::number(IDC_LIST));
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->header()->setStretchLastSection(false);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list_->setColumnHidden(AddressColumn, true);
    // A scrolling view gets its mouse events on the viewport, so a filter on the list itself would
    // miss the double-click.
    list_->viewport()->installEventFilter(this);
    display();
}

// At 420 by 360 the list is 400 by 290 at (10, 40). The hint covers x 10 to 332 and Close starts
// at x 340, which leaves a gap of 8.
void DialogFavourites::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    list_->setGeometry(kListSide, kListTop, width() - 2 * kListSide, height() - kListTop - kListBottom);
    list_->setColumnWidth(NameColumn, list_->width() - 5);
    hint_->setGeometry(kListSide, height() - kListBottom + 4, width() - 2 * kListSide - 78, 22);
    close_->setGeometry(width() - kListSide - 70, height() - kListBottom + 3, 70, 24);
}

// The double-click is looked at once the list has handled it (and selected the row under the pointer).
bool DialogFavourites::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick)
        QTimer::singleShot(0, this, &DialogFavourites::OnDoubleClick);
    return QDialog::eventFilter(watched, event);
}

bool DialogFavourites::byName() const { return sort_->isChecked(); }

// Clearing the list also clears the selection, so callers select a row after this call, not before
// it.
void DialogFavourites::display() {
    list_->clear();
    for (const browser::FavouriteEntry& entry : favourites_.Displayed(byName())) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(NameColumn, QString::fromStdU16String(entry.name));
        row->setText(AddressColumn, QString::fromStdU16String(entry.address));
    }
}

// Gives -1 when nothing is selected, which the callers test before they use the row.
int DialogFavourites::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.first());
}

// A row outside the list gives a null item; the selection then stays as it is and the list still
// gets the focus.
void DialogFavourites::selectRow(int row) {
    if (QTreeWidgetItem* item = list_->topLevelItem(row)) list_->setCurrentItem(item);
    list_->setFocus();
}

void DialogFavourites::OnAdd() {
    DialogFavouriteAdd add(this, title_);
    if (add.exec() != QDialog::Accepted) return;
    // The returned row is used as a position in the shown order, so the sort flag here must be the
    // one display() uses next.
    const int row = favourites_.Add(add.name().toStdU16String(), address_.toStdU16String(), byName());
    display();
    selectRow(row);
}

void DialogFavourites::OnDelete() {
    const int row = selectedRow();
    if (row < 0) {
        platform::ShowMessage(tr("Please select an item first.\n"));
        return;
    }
    // The row is a position in the order on screen, so Delete needs the same sort flag to find the
    // right entry. The result is the row to select next, or nothing, in which case the list just
    // gets the focus.
    const std::optional<int> next = favourites_.Delete(row, byName());
    display();
    if (next) selectRow(*next);
    list_->setFocus();
}

// Sorting changes what is shown, not favourites_, so clearing the box brings the unsorted order
// back.
void DialogFavourites::OnSort() { display(); }

// The setting is written at once and does not wait for done().
void DialogFavourites::OnSetHome() {
    platform::RegWriteText(QStringLiteral("browser_home"), address_);
    platform::ShowInformation(tr("You have set the page as your home page: \r\n") + address_);
}

// An address is only ever navigated to, and the dialog closes; one that would run script in the current page is not.
void DialogFavourites::OnDoubleClick() {
    const int row = selectedRow();
    if (row < 0) {
        platform::ShowMessage(tr("Please double-click on a favourite.\n"));
        return;
    }
    // The scheme is tested after fromUserInput has completed the text, so the test sees the same
    // address that would be loaded.
    const QUrl address = QUrl::fromUserInput(list_->topLevelItem(row)->text(AddressColumn));
    if (address.scheme().compare(QLatin1String("javascript"), Qt::CaseInsensitive) == 0) return;
    browser_->setUrl(address);
    // The page is what the learner wanted; the list would only stand in front of it.
    accept();
}

// QDialog's accept() and reject() both end here. The save works on a copy of the entries together
// with opened_, the base for the merge.
void DialogFavourites::done(int result) {
    std::vector<browser::FavouriteEntry> entries = favourites_.entries();
    const lexicon::FileStatus saved = browser::SaveFavourites(file_, opened_, entries);
    if (saved) {
        // With nothing kept, the next dialog reads the file again.
        unsaved_.reset();
    } else {
        // Both lists are kept, since the next dialog needs the base as well as the changes to
        // repeat the save. The dialog closes even after a failure.
        unsaved_ = browser::UnsavedFavourites{opened_, favourites_.entries()};
        platform::ShowMessage(
            tr("Your favourites could not be saved:\n%1\nThey are kept and saved again when you next close Favorites.")
                .arg(QString::fromStdString(saved.describe())));
    }
    QDialog::done(result);
}
