// Dialog 192, "Favorites": the user's favourite pages by name. Entries are
// added from the current page, deleted, sorted by name, opened in the browser
// with a double-click; the current page can become the home page. The list
// is read from "WebFavourites.txt" when the dialog opens and merged into it
// when it closes; a list that could not be saved is kept in `unsaved` and
// shown again by the next dialog.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <filesystem>
#include <optional>

#include "app/browser/core/favourites_file.h"
#include "app/browser/core/favourites_list.h"
#include "app/browser/dialog_favourite_add.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWebEngineView;

class DialogFavourites : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DialogFavourites)

public:
    static constexpr int IDD = 192;
    static constexpr int IDC_ADD = 1001;
    static constexpr int IDC_DELETE = 1050;
    static constexpr int IDC_SORT = 1053;
    static constexpr int IDC_SET_HOME = 1055;
    static constexpr int IDC_LIST = 2111;

    // The list's distances from the dialog's edges.
    static constexpr int kListSide = 10;
    static constexpr int kListTop = 40;
    static constexpr int kListBottom = 30;

    DialogFavourites(QWidget* parent, QWebEngineView* browser, const QString& title, const QString& address,
                     const std::filesystem::path& documentsFolder,
                     std::optional<browser::UnsavedFavourites>& unsaved);

    void OnAdd();
    void OnDelete();
    void OnSort();
    void OnSetHome();
    void OnDoubleClick();

    QTreeWidget* list() const { return list_; }
    QCheckBox* sortBox() const { return sort_; }

    // Any way the dialog ends, the list is saved; a failure is shown with the path and the reason.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void display();
    void selectRow(int row);
    int selectedRow() const;
    bool byName() const;

    QWebEngineView* browser_;
    QString title_;
    QString address_;
    std::filesystem::path file_;
    std::optional<browser::UnsavedFavourites>& unsaved_;
    std::vector<browser::FavouriteEntry> opened_;
    browser::FavouritesList favourites_;
    QCheckBox* sort_;
    QTreeWidget* list_;
    QLabel* hint_;
    QPushButton* close_;  // beside the hint: the window's own close button is not always shown
};
