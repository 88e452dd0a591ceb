// Tab 0, "Browser": web browsing with the mouse-over dictionary in every
// visited page, Study of the page's selection, and the favourites.
#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <memory>
#include <optional>

#include "app/browser/core/favourites_file.h"
#include "app/browser/core/hovered_word.h"
#include "app/browser/core/start_page.h"
#include "app/frame/page_dlg.h"
#include "app/study/html/app_address.h"

class BrowserWebPage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;
// Held by a unique_ptr, which needs the full type where it is destroyed; the destructor is
// therefore defined in the .cpp, which includes it.
class VisitedPage;

class CBrowserDlg : public CPageDlg {
    // Gives tr() this class's context without Q_OBJECT, which is not needed as the class declares
    // no signals and connects through member pointers and lambdas.
    Q_DECLARE_TR_FUNCTIONS(CBrowserDlg)

public:
    static constexpr int IDD = 189;
    // Each IDC number, written as text, is its control's object name, and addKeys looks controls
    // up by it. Two controls must not share a number.
    static constexpr int IDC_HOME = 1059;
    static constexpr int IDC_BACK = 1064;
    static constexpr int IDC_FORWARD = 1063;
    static constexpr int IDC_ADDRESS = 1044;
    static constexpr int IDC_OPEN = 1065;
    static constexpr int IDC_RELOAD = 1060;
    static constexpr int IDC_STOP = 1061;
    static constexpr int IDC_DICTIONARY = 1057;
    static constexpr int IDC_STUDY = 1062;
    static constexpr int IDC_FAVORITES = 1058;
    static constexpr int IDC_ZOOM = 1047;
    // Numbers handed to ToolIcon, apart from the control numbers above.
    static constexpr int IDI_FAVORITES = 196;
    static constexpr int IDI_HOME = 197;
    static constexpr int IDI_RELOAD = 198;
    static constexpr int IDI_STOP = 199;
    static constexpr int IDI_STUDY = 200;
    static constexpr int IDI_BACK = 201;
    static constexpr int IDI_FORWARD = 203;
    static constexpr int IDI_OPEN = 205;

    // Includes the one-pixel line at the row's lower edge.
    static constexpr int kToolRowHeight = 40;
    static constexpr int kStatusBarHeight = 20;

    CBrowserDlg(QWidget* parent, PageServices& services);
    ~CBrowserDlg() override;

    // Buttons and keys call the same commands through member pointers, so a command meant for both
    // takes no arguments.
    void OnHome();
    void OnBack();
    void OnForward();
    void OnOpenAddress();
    void OnReload();
    void OnStop();
    void OnDictionary();
    void OnStudy();
    void OnFavorites();
    // The entry is a position in the zoom list, not a percentage: 0 stands for 400%.
    void OnZoom(int entry);
    // The highlight and the pop-up go to the next or previous word of the page.
    void OnNextWord();
    void OnPreviousWord();
    // Caught in eventFilter, not bound by addKeys; the tooltip of the dictionary box names them.
    static const QKeySequence kNextWordKey;
    static const QKeySequence kPreviousWordKey;

    // Adds the mouse-over dictionary to the loaded document (or empties the
    // pop-up of a document that has it).
    void InjectDictionary();

    // The address of the link last hovered, which can differ from the text in statusPane.
    const QString& statusText() const { return statusText_; }
    const QString& lastWord() const { return lastWord_; }
    // The controls stay the dialog's own; callers must not delete them.
    QLineEdit* addressBox() const { return address_; }
    QCheckBox* dictionaryBox() const { return dictionary_; }
    QComboBox* zoomList() const { return zoom_; }
    QToolButton* backButton() const { return back_; }
    QToolButton* forwardButton() const { return forward_; }
    QLabel* statusPane() const { return statusPane_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* makeIconButton(int id, int iconId, int iconSize, const QString& name, void (CBrowserDlg::*command)());
    QPushButton* makeButton(int id, int iconId, const QString& caption, const QString& tip,
                            void (CBrowserDlg::*command)());
    void buildToolRow();
    void addKeys();
    void focusAddress();
    void navigateTo(const QString& address);
    void onNavigating(const QUrl& url, bool mainFrame);
    void onNewWindow(const QUrl& requested);
    void onVerb(const study::AppAddress& address);
    void lookup(const browser::HoveredText& hovered);
    void speak(const QString& text);
    void showStatus(const QString& text);
    void applyStoredZoom();
    void hidePopup();
    void copySelection();
    void focusBrowser();
    browser::StartPageContent startPageContent() const;
    void refreshStartPage();

    // The plain pointers from here on belong to their Qt parents, so the destructor deletes none
    // of them.
    BrowserWebPage* page_;
    QWidget* toolRow_;
    QStatusBar* statusBar_;
    QLabel* statusPane_;
    QToolButton* home_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QLineEdit* address_ = nullptr;
    QCheckBox* dictionary_ = nullptr;
    QComboBox* zoom_ = nullptr;
    // Null until late in the constructor, and used by hideEvent and the word steps without a
    // check.
    std::unique_ptr<VisitedPage> visited_;
    // Also the address onNewWindow falls back on.
    QString statusText_;
    // Why the last document did not load; shown in the status bar instead of the engine's error page's address.
    QString loadFailure_;
    // The word of the last lookup that found an entry, spoken on Ctrl+Z.
    QString lastWord_;
    std::u16string startPage_;  // as last served
    // While set, the start page lists these entries in place of the file's.
    std::optional<browser::UnsavedFavourites> unsavedFavourites_;
};
