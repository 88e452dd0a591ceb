/*
 * Shows web pages in an engine view between a row of controls and a status line. What the page
 * object does comes back through three callbacks given in the constructor: a navigation updates
 * the address box and the zoom, a request for a window loads in this page, and an "app:" address
 * becomes a lookup or speech. When a load ends, the dictionary is put into the document through
 * visited_, and its answer sets the check box and the status line. The constructor keeps an order:
 * controls come before the keys bound to them, and visited_ and the start page's source before the
 * first load.
 */
#include "app/browser/browser_dlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "app/browser/browser_web_page.h"
#include "app/browser/core/browser_verbs.h"
#include "app/browser/core/hovered_entry.h"
#include "app/browser/core/favourites_file.h"
#include "app/browser/core/mouse_over_script.h"
#include "app/browser/core/start_page.h"
#include "app/browser/dialog_favourites.h"
#include "app/browser/start_page_source.h"
#include "app/browser/tool_icons.h"
#include "app/browser/visited_page.h"
#include "app/frame/page_services.h"
#include "app/frame/page_view.h"
#include "app/frame/page_zoom.h"
#include "app/study/dialogs/study_host.h"
#include "app/study/dialogs/study_web_page.h"
#include "platform/desktop_scheme.h"
#include "platform/settings_store.h"
#include "platform/speech.h"
#include "platform/control_names.h"

namespace {

// Largest first, as the zoom box lists them; ZoomSteps turns the order round. The number must come
// first in each text and "%" be its one last character, since the percentage is read back from it.
const char* const kZoomEntries[] = {"400%", "300%", "250%", "200%", "175%", "150%", "125%", "100%", "75%", "50%"};
constexpr int kDefaultZoom = 100;
constexpr int kIconSize = 24;
constexpr int kSmallIconSize = 18;
const QColor kRowLine(88, 87, 86);
// The engine copies in its own process; the clipboard changes a little later.
constexpr int kLongestCopyMilliseconds = 2000;
constexpr int kInactiveMilliseconds = 500;

const QString kZoomSetting = QStringLiteral("font_browser");
const QString kHomeSetting = QStringLiteral("browser_home");

// The end of a document's load, as the engine reports it also for the "app:"
// addresses it was kept from loading.
bool CompletesDocument(const QWebEngineLoadingInfo& info) {
    // A load that failed or was stopped counts as complete too, so such a document also gets the
    // dictionary. An "app:" address is left out because the page on show stays: counting it would
    // clear loadFailure_ or set it wrongly and inject once more.
    return info.status() != QWebEngineLoadingInfo::LoadStartedStatus && !AppAddressOf(info.url());
}

// The engine's own pages (its error page and the links on it) have addresses the learner never asked for.
bool IsEngineAddress(const QUrl& address) { return address.scheme().startsWith(QLatin1String("chrome")); }

// "net::ERR_CONNECTION_REFUSED" reads "connection refused".
QString ReadableLoadError(const QString& engineText) {
    // Engine text in any other form is shown as it came.
    const QString prefix = QStringLiteral("net::ERR_");
    if (!engineText.startsWith(prefix)) return engineText;
    return engineText.mid(prefix.size()).replace(u'_', u' ').toLower();
}

QUrl StartPage() { return QUrl(QString::fromStdU16String(std::u16string(browser::kStartPageAddress))); }

// With no zoom stored, pages are shown at 100 percent.
int StoredZoom() { return platform::RegReadInt(kZoomSetting).value_or(kDefaultZoom); }

// The zoom box's sizes, smallest first.
std::span<const int> ZoomSteps() {
    // Built at the first call and kept, so the span returned stays valid. Inserting each size at
    // the front reverses the table, 400, 300 ... 50 becoming 50, 75 ... 400; atoi stops at the
    // percent sign, so "175%" gives 175.
    static const std::vector<int> steps = [] {
        std::vector<int> percents;
        for (const char* entry : kZoomEntries) percents.insert(percents.begin(), std::atoi(entry));
        return percents;
    }();
    return steps;
}

}  // namespace

// The three callbacks capture this object and can end in methods that use visited_, which is still
// null here; that is why nothing is loaded before the end of the body.
CBrowserDlg::CBrowserDlg(QWidget* parent, PageServices& services)
    : CPageDlg(parent, services, PageBrowser::Deferred, kToolRowHeight),
      page_(new BrowserWebPage({[this](const study::AppAddress& address) { onVerb(address); },
                                 [this](const QUrl& url, bool mainFrame) { onNavigating(url, mainFrame); },
                                 [this](const QUrl& requested) { onNewWindow(requested); }},
                                browser())),
      toolRow_(new QWidget(this)),
      statusBar_(new QStatusBar(this)),
      statusPane_(new QLabel(statusBar_)) {
    browser()->setPage(page_);
    buildToolRow();
    // Finds the controls by their object names, so it can only run once buildToolRow has made and
    // named them.
    addKeys();
    statusBar_->setSizeGripEnabled(false);
    // The palette's own colours on a dark desktop.
    if (!platform::IsDarkPalette(palette()))
        statusBar_->setStyleSheet(QStringLiteral("QStatusBar { background: #F0F0F0; color: black; }"));
    statusBar_->addWidget(statusPane_, 1);

    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (!CompletesDocument(info)) return;
        // Set before the injection, whose answer shows this text in place of the usual status. A
        // load that ends without failure empties it, so an old message does not outlive the next
        // good page.
        loadFailure_ = info.status() == QWebEngineLoadingInfo::LoadFailedStatus
                           ? tr("Couldn't load %1: %2").arg(info.url().toDisplayString(), ReadableLoadError(info.errorString()))
                           : QString();
        if (!loadFailure_.isEmpty()) showStatus(loadFailure_);
        InjectDictionary();
    });
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& address) {
        // Leaving here keeps a load failure readable while the pointer crosses the error page, and
        // keeps the last real link in statusText_ for onNewWindow.
        if (IsEngineAddress(QUrl(address))) return;
        statusText_ = address;
        showStatus(statusText_);
    });
    const std::pair<QWebEnginePage::WebAction, QToolButton*> history[] = {{QWebEnginePage::Back, back_},
                                                                          {QWebEnginePage::Forward, forward_}};
    for (auto [command, button] : history) {
        QAction* action = page_->action(command);
        // The changed signal tells only of later changes, so the button takes the action's present
        // state first.
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, button, [action, button] { button->setEnabled(action->isEnabled()); });
    }
    // Ctrl+Z and the word-stepping keys are the program's on every part of the page, the web view and the address box included.
    qApp->installEventFilter(this);
    // A pop-up left open would still be there when the learner comes back from
    // another program. Passing from one of this program's windows to another
    // (a message box) leaves it inactive only a moment.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) return;
        // With this object as its context, the timer is dropped if the dialog goes before it
        // fires. The state is asked again then, so a switch back within 500 milliseconds leaves
        // the pop-up open.
        QTimer::singleShot(kInactiveMilliseconds, this, [this] {
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) visited_->HidePopup([] {});
        });
    });

    visited_ = std::make_unique<VisitedPage>(page_, browser::PopupElementsHtml(), browser::PopupStyleRule(),
                                             browser::DictionaryScript());
    // Each call builds the page from the present texts and favourites and keeps the result in
    // startPage_, which refreshStartPage compares with later. It has to be in place before the
    // start page is loaded below.
    SetStartPageSource([this] { return startPage_ = browser::StartPageHtml(startPageContent()); });
    applyStoredZoom();
    page_->load(StartPage());
    focusBrowser();
}

// The page outlives this object's own part of the destruction; what it
// reports while it goes must not reach a half-destroyed dialog.
CBrowserDlg::~CBrowserDlg() {
    qApp->removeEventFilter(this);
    // The source set in the constructor captures this object; an empty one takes its place so that
    // a later request for the start page cannot call into a deleted dialog.
    SetStartPageSource({});
    page_->disconnect(this);
}

browser::StartPageContent CBrowserDlg::startPageContent() const {
    browser::StartPageContent content;
    for (const PageServices::RecentText& text : services().RecentTexts())
        content.recentTexts.push_back({text.id, QString::fromStdString(text.title).toStdU16String()});
    // Entries not yet saved win over the file's. A file that is missing or cannot be read counts
    // as an empty list, so the start page can still be built.
    if (unsavedFavourites_)
        content.favourites = unsavedFavourites_->entries;
    else
        content.favourites = browser::ReadFavouritesFile(browser::FavouritesPath(services().documentsFolder()))
                                 .value_or(std::vector<browser::FavouriteEntry>());
    return content;
}

// Texts studied or favourites added since the start page was shown appear when it is seen again.
void CBrowserDlg::refreshStartPage() {
    // The tests run from cheap to dear: the texts and the favourites file are read only when the
    // start page is the one on show. An empty startPage_ means it has not been served yet, so
    // there is nothing to renew. A reload happens only if the new text differs.
    if (page_->url() == StartPage() && !startPage_.empty() && browser::StartPageHtml(startPageContent()) != startPage_)
        page_->triggerAction(QWebEnginePage::Reload);
}

void CBrowserDlg::showEvent(QShowEvent* event) {
    CPageDlg::showEvent(event);
    refreshStartPage();
}

// The id, written as a number, becomes the object name by which addKeys finds the button. The
// button shows only an icon, so the name is the one place where its purpose is put in words.
QToolButton* CBrowserDlg::makeIconButton(int id, int iconId, int iconSize, const QString& name,
                                         void (CBrowserDlg::*command)()) {
    auto* button = new QToolButton(toolRow_);
    button->setObjectName(QString::number(id));
    platform::NameControl(button, name);
    button->setIcon(ToolIcon(iconId, style()));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, command);
    return button;
}

// Does as makeIconButton does, but with a caption on the button; the tip may say more than the
// caption, as "Study the selected text" does for "Study".
QPushButton* CBrowserDlg::makeButton(int id, int iconId, const QString& caption, const QString& tip,
                                     void (CBrowserDlg::*command)()) {
    auto* button = new QPushButton(ToolIcon(iconId, style()), caption, toolRow_);
    button->setObjectName(QString::number(id));
    platform::NameControl(button, tip);
    button->setIconSize(QSize(kIconSize, kIconSize));
    // Enter in the address box must not press it.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

// Buttons that other methods need are kept in members; the rest are local and live on as children
// of toolRow_. The constructor connects back_ and forward_ to the page's history afterwards.
void CBrowserDlg::buildToolRow() {
    home_ = makeIconButton(IDC_HOME, IDI_HOME, kIconSize, tr("Home"), &CBrowserDlg::OnHome);
    back_ = makeIconButton(IDC_BACK, IDI_BACK, kSmallIconSize, tr("Back"), &CBrowserDlg::OnBack);
    forward_ = makeIconButton(IDC_FORWARD, IDI_FORWARD, kSmallIconSize, tr("Forward"), &CBrowserDlg::OnForward);

    address_ = new QLineEdit(toolRow_);
    address_->setObjectName(QString::number(IDC_ADDRESS));
    platform::NameControl(address_, tr("Address"));
    QFont arial(QStringLiteral("Arial"));
    // In pixels, not points, since the row's height is fixed in pixels too.
    arial.setPixelSize(16);
    arial.setWeight(QFont::Normal);
    address_->setFont(arial);
    connect(address_, &QLineEdit::returnPressed, this, &CBrowserDlg::OnOpenAddress);

    QToolButton* open = makeIconButton(IDC_OPEN, IDI_OPEN, kIconSize, tr("Open address"), &CBrowserDlg::OnOpenAddress);
    QToolButton* reload = makeIconButton(IDC_RELOAD, IDI_RELOAD, kIconSize, tr("Reload"), &CBrowserDlg::OnReload);
    QToolButton* stop = makeIconButton(IDC_STOP, IDI_STOP, kIconSize, tr("Stop"), &CBrowserDlg::OnStop);

    dictionary_ = new QCheckBox(tr("Dictionary"), toolRow_);
    dictionary_->setObjectName(QString::number(IDC_DICTIONARY));
    platform::NameControl(dictionary_, tr("Mouse-over dictionary; %1 and %2 step to the next and previous word")
                                           .arg(kNextWordKey.toString(QKeySequence::NativeText),
                                                kPreviousWordKey.toString(QKeySequence::NativeText)));
    dictionary_->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    // The clicked signal comes only from the user, so the setChecked calls elsewhere in this class
    // do not run OnDictionary again.
    connect(dictionary_, &QCheckBox::clicked, this, &CBrowserDlg::OnDictionary);

    QPushButton* study = makeButton(IDC_STUDY, IDI_STUDY, tr("Study"), tr("Study the selected text"), &CBrowserDlg::OnStudy);
    QPushButton* favorites = makeButton(IDC_FAVORITES, IDI_FAVORITES, tr("Favorites"),
                                        tr("Favourites"), &CBrowserDlg::OnFavorites);

    zoom_ = new QComboBox(toolRow_);
    zoom_->setObjectName(QString::number(IDC_ZOOM));
    platform::NameControl(zoom_, tr("Zoom"));
    for (const char* entry : kZoomEntries) zoom_->addItem(QString::fromLatin1(entry));
    // Matching the start of the text keeps 50 from finding "150%" or "250%". A stored zoom that is
    // not in the list selects no entry, though applyStoredZoom still gives it to the page.
    zoom_->setCurrentIndex(zoom_->findText(QString::number(StoredZoom()) + u'%', Qt::MatchStartsWith));
    connect(zoom_, &QComboBox::activated, this, &CBrowserDlg::OnZoom);
    // The factor is rounded, not cut, so one that reads back a hair under 1.75 still counts as 175
    // and the next step is found from the right size.
    AddZoomKeys(this, ZoomSteps(), [this] { return static_cast<int>(std::lround(page_->zoomFactor() * 100)); },
                [this](int percent) {
                    const int entry = zoom_->findText(QString::number(percent) + u'%');
                    if (entry < 0) return;
                    // Setting the index in code does not send the activated signal, so OnZoom is
                    // called by hand to zoom the page and store the value.
                    zoom_->setCurrentIndex(entry);
                    OnZoom(entry);
                });

    auto* row = new QHBoxLayout(toolRow_);
    row->setContentsMargins(4, 2, 6, 2);
    row->setSpacing(4);
    // The list's order is the order on screen from left to right. Only the address box has a
    // stretch factor, so it takes the width the other controls leave.
    for (QWidget* control : std::initializer_list<QWidget*>{home_, back_, forward_, address_, open, reload, stop,
                                                            dictionary_, study, favorites, zoom_})
        row->addWidget(control, control == address_ ? 1 : 0);
}

void CBrowserDlg::resizeEvent(QResizeEvent* event) {
    CPageDlg::resizeEvent(event);
    // One pixel short, so that the line paintEvent draws at y = 39 is not covered. At a height of
    // 600 the web view starts at 40 and is 540 high, and the status bar starts at 580; in a window
    // lower than 60 the view's height stays 0.
    toolRow_->setGeometry(0, 0, width(), kToolRowHeight - 1);
    browser()->setGeometry(0, kToolRowHeight, width(), qMax(0, height() - kToolRowHeight - kStatusBarHeight));
    statusBar_->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
}

void CBrowserDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kRowLine);
    painter.drawLine(0, kToolRowHeight - 1, width(), kToolRowHeight - 1);
}

// The web view takes its keys before any shortcut sees them, so the page's own keys are caught here.
bool CBrowserDlg::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application, the filter sees the events of other objects as well. A key
    // press reaches the native window object before the widget, so letting non-widgets pass keeps
    // a key from acting twice and makes the casts below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Z && (key->modifiers() & Qt::ControlModifier)) {
        // Widgets of other tabs and of separate windows are not below this dialog, so their keys
        // go on untouched.
        if (!isAncestorOf(static_cast<QWidget*>(watched))) return false;
        // Empty until a lookup has found an entry.
        speak(lastWord_);
        return true;
    }
    // Holds the key with its modifiers and must match exactly: Alt+Shift+N is not taken for Alt+N.
    const QKeySequence pressed(key->keyCombination());
    if (pressed != kNextWordKey && pressed != kPreviousWordKey) return false;
    if (!isAncestorOf(static_cast<QWidget*>(watched))) return false;
    pressed == kNextWordKey ? OnNextWord() : OnPreviousWord();
    return true;
}

// A pop-up left open would still be there when the learner comes back, with the pointer elsewhere.
void CBrowserDlg::hideEvent(QHideEvent* event) {
    CPageDlg::hideEvent(event);
    visited_->HidePopup([] {});
}

void CBrowserDlg::focusBrowser() {
    // A hidden tab leaves the focus where it is.
    if (isVisible()) browser()->setFocus();
}

// Completes what a person types, adding "http" where the scheme was left out; a stored home
// address may therefore be just as short.
void CBrowserDlg::navigateTo(const QString& address) { page_->load(QUrl::fromUserInput(address)); }

void CBrowserDlg::OnHome() {
    const std::optional<QString> home = platform::RegReadText(kHomeSetting);
    // A setting that is absent and one that is empty both lead to the start page.
    if (home && !home->isEmpty())
        navigateTo(*home);
    else
        page_->load(StartPage());
    focusBrowser();
}

void CBrowserDlg::OnBack() {
    page_->triggerAction(QWebEnginePage::Back);
    focusBrowser();
}

void CBrowserDlg::OnForward() {
    page_->triggerAction(QWebEnginePage::Forward);
    focusBrowser();
}

void CBrowserDlg::OnOpenAddress() {
    navigateTo(address_->text());
    focusBrowser();
}

// Opens what the address box holds, so an address that was edited but not yet opened is loaded
// instead of the page on show.
void CBrowserDlg::OnReload() { OnOpenAddress(); }

// A page stopped before it completed still gets the dictionary.
void CBrowserDlg::OnStop() {
    page_->triggerAction(QWebEnginePage::Stop);
    InjectDictionary();
    focusBrowser();
}

void CBrowserDlg::OnDictionary() {
    // The click has already changed the box, so this is the state asked for and its opposite is
    // the state before.
    const bool on = dictionary_->isChecked();
    // A page without the switch leaves the box as it was before the click.
    visited_->SetSwitch(on, [this, on](bool found) { dictionary_->setChecked(found ? on : !on); });
    focusBrowser();
}

// A pop-up still open over the page would be copied with a selection around it.
void CBrowserDlg::hidePopup() {
    QEventLoop hidden;
    // The page may answer after the time limit, when the loop on this stack frame is gone. The
    // pointer is null by then and the late answer does nothing.
    QPointer<QEventLoop> waiting(&hidden);
    visited_->HidePopup([waiting] {
        if (waiting) waiting->quit();
    });
    // A page that gives no answer holds the caller up for two seconds at most.
    QTimer::singleShot(kLongestCopyMilliseconds, &hidden, &QEventLoop::quit);
    hidden.exec();
}

// Returns at once without a selection, leaving the clipboard as it was. Otherwise it waits twice,
// for the pop-up to close and for the clipboard to change, each up to 2000 milliseconds, so about
// four seconds at worst. Events go on being handled during both waits.
void CBrowserDlg::copySelection() {
    if (!page_->hasSelection()) return;
    hidePopup();
    browser()->setFocus();
    QEventLoop copied;
    // Connected before the copy is asked for, so that a quick change of the clipboard is not
    // missed.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, &copied, &QEventLoop::quit);
    QTimer::singleShot(kLongestCopyMilliseconds, &copied, &QEventLoop::quit);
    page_->triggerAction(QWebEnginePage::Copy);
    copied.exec();
}

// Without a selection the clipboard's text, whatever it holds, is studied.
void CBrowserDlg::OnStudy() {
    copySelection();
    // Read only after copySelection has returned, when the copied text has arrived or the wait has
    // run out. A clipboard with no data, or with a picture alone, starts no study.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data != nullptr && data->hasText()) services().StudyText(data->text());
    focusBrowser();
}

void CBrowserDlg::OnFavorites() {
    DialogFavourites favourites(this, browser(), page_->title(), page_->url().toString(),
                                services().documentsFolder(), unsavedFavourites_);
    favourites.exec();
    // The tab was not hidden behind the dialog, so no show event will renew the start page's list
    // of favourites.
    refreshStartPage();
    focusBrowser();
}

void CBrowserDlg::OnZoom(int entry) {
    // Entry "175%" loses its last character and gives 175, a factor of 1.75. The stored number is
    // what applyStoredZoom sets again at the next navigation.
    const int percent = zoom_->itemText(entry).chopped(1).toInt();
    page_->setZoomFactor(percent / 100.0);
    platform::RegWriteInt(kZoomSetting, percent);
    focusBrowser();
}

void CBrowserDlg::OnNextWord() { visited_->Step(1); }

void CBrowserDlg::OnPreviousWord() { visited_->Step(-1); }

void CBrowserDlg::applyStoredZoom() { page_->setZoomFactor(StoredZoom() / 100.0); }

void CBrowserDlg::InjectDictionary() {
    // The check box follows what the document reports: one that has the dictionary already keeps
    // its own switch and the status line is left alone, a new insertion starts switched on, and a
    // failed one leaves the box off.
    visited_->Inject([this](VisitedPage::Injection injection) {
        switch (injection) {
        // A page that kept its pop-up (a Stop before the next page came) keeps its switch, and the box shows it.
        case VisitedPage::Injection::PresentOn: dictionary_->setChecked(true); return;
        case VisitedPage::Injection::PresentOff: dictionary_->setChecked(false); return;
        case VisitedPage::Injection::Inserted:
            // A load failure matters more to the user than the outcome of the injection, so it
            // stays on show if there is one.
            showStatus(loadFailure_.isEmpty() ? statusText_ + QStringLiteral("    EX_ok") : loadFailure_);
            dictionary_->setChecked(true);
            return;
        case VisitedPage::Injection::Failed:
            showStatus(loadFailure_.isEmpty() ? statusText_ + QStringLiteral("    EX_fails") : loadFailure_);
            dictionary_->setChecked(false);
            return;
        }
    });
}

// Changes only what is on show; statusText_ keeps the last hovered address even while another
// message is displayed.
void CBrowserDlg::showStatus(const QString& text) { statusPane_->setText(text); }

void CBrowserDlg::onNavigating(const QUrl& url, bool mainFrame) {
    // The next document has no dictionary until its load ends, so the box is cleared meanwhile. A
    // frame's navigation leaves the document around it in place, and with it the box and the
    // address.
    if (mainFrame) {
        dictionary_->setChecked(false);
        address_->setText(url.toString());
    }
    applyStoredZoom();
}

// The link's own address when the engine gives it, else the one the status bar showed last.
void CBrowserDlg::onNewWindow(const QUrl& requested) {
    const QUrl address = requested.isEmpty() ? QUrl::fromUserInput(statusText_) : requested;
    // With no address from either source the present page stays.
    if (!address.isEmpty()) page_->load(address);
}

void CBrowserDlg::onVerb(const study::AppAddress& address) {
    // Only the program's own start page may study; a visited page could ask for the same addresses.
    if (page_->url() == StartPage()) {
        const browser::StartPageVerb verb = browser::ParseStartPageVerb(address);
        if (std::holds_alternative<browser::StudySampleVerb>(verb))
            services().StudyText(QString::fromStdU16String(std::u16string(browser::SampleText())));
        if (const auto* recent = std::get_if<browser::OpenRecentVerb>(&verb)) services().OpenRecentText(recent->id);
    }
    // Taken from the start page and visited pages alike. Any other verb gives an empty variant, so
    // neither test below succeeds.
    const browser::BrowserVerb verb = browser::ParseBrowserVerb(address);
    if (const auto* lookupVerb = std::get_if<browser::LookupVerb>(&verb)) lookup(lookupVerb->hovered);
    if (const auto* speakVerb = std::get_if<browser::SpeakVerb>(&verb)) speak(QString::fromStdU16String(speakVerb->text));
}

void CBrowserDlg::lookup(const browser::HoveredText& hovered) {
    study::CLexicon* lexicon = services().lexicon();
    // Stays empty without a lexicon or when nothing is found. The page is answered in either case,
    // with empty text and zero lengths, so it is not left without a reply.
    std::optional<browser::HoveredEntry> entry;
    if (lexicon != nullptr) entry = browser::HoveredEntryFor(*lexicon, hovered, ReadingAidsFromSettings());
    // A lookup that finds nothing keeps the earlier word, so Ctrl+Z repeats the last one found.
    if (entry) lastWord_ = QString::fromStdU16String(entry->word);
    visited_->AnswerLookup(hovered.Character(), entry ? entry->html : std::u16string(), entry ? entry->before : 0,
                           entry ? entry->after : 0);
}

void CBrowserDlg::speak(const QString& text) { services().Speak(text.toStdU16String()); }
