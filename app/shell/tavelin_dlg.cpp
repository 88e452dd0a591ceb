/*
 * Runs the main window: loads the lexicon, builds the seven pages and passes work between them.
 * DoModal calls OnInitDialog before its event loop, and the saver, the history and the pages do
 * not exist until then, so code that can run earlier, such as the layout and the timers, checks
 * for them. Switching pages goes through ShowPage, which keeps currentTab_, the tab strip and the
 * visible page in step. Without a lexicon there is neither saver nor history, and the window still
 * opens.
 */
#include "app/shell/tavelin_dlg.h"

#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWindowStateChangeEvent>

#include "app/browser/browser_dlg.h"
#include "app/frame/page_view.h"
#include "app/pages/dialogs/example_dlg.h"
#include "app/pages/dialogs/hsk_dlg.h"
#include "app/pages/dialogs/review_dlg.h"
#include "app/pages/quiz/review_quiz.h"
#include "app/resources/web_addresses.h"
#include "app/shell/about_dlg.h"
#include "app/shell/dialog_load.h"
#include "app/shell/en_tab_ctrl.h"
#include "app/shell/file_menu.h"
#include "app/shell/recent_texts_menu.h"
#include "app/shell/startup_problems.h"
#include "app/shell/text_history.h"
#include "lexicon/reporter.h"
#include "app/speech/dialog_set.h"
#include "platform/speech_problem.h"
#include "app/study/dialogs/explain_dlg.h"
#include "app/study/dialogs/import_dlg.h"
#include "app/study/dialogs/sentence_dlg.h"

namespace {

const QColor kBackground(0, 64, 128);
const QColor kTipText(255, 215, 0);
// In the order of the tab numbers: ShowReviewDue looks its caption up by tab number, and pages_ is
// filled in the same order.
const char* const kTabCaptions[] = {
    QT_TRANSLATE_NOOP("CTavelinDlg", "Browser"),  QT_TRANSLATE_NOOP("CTavelinDlg", "Text"),
    QT_TRANSLATE_NOOP("CTavelinDlg", "Beginner"), QT_TRANSLATE_NOOP("CTavelinDlg", "Advanced"),
    QT_TRANSLATE_NOOP("CTavelinDlg", "Examples"), QT_TRANSLATE_NOOP("CTavelinDlg", "HSK"),
    QT_TRANSLATE_NOOP("CTavelinDlg", "Review")};

}  // namespace

// Sets up the frame, the menus and the timers; whatever needs the lexicon waits for OnInitDialog.
// The File menu receives this object while it is still under construction, so its constructor may
// store the reference but not call through it.
CTavelinDlg::CTavelinDlg(const std::filesystem::path& programFolder, const std::filesystem::path& documentsFolder,
                         QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      programFolder_(programFolder),
      documentsFolder_(documentsFolder),
      tabs_(new CEnTabCtrl(this)),
      settingsButton_(new QToolButton(this)),
      setupMenu_(new QMenu(tr("Setup"), this)),
      fileButton_(new QToolButton(this)),
      fileMenu_(new FileMenu(this, *this)),
      placement_(*this, QSize(kMinimumWidth, kMinimumHeight), [this] {
          layoutControls();
          update();
      }) {
    setWindowTitle(tr("Tavelin 3.2"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/tavelin.png")));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kMinimumWidth, kMinimumHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    tabs_->setObjectName(QString::number(IDC_TAB));
    settingsButton_->setObjectName(QString::number(IDC_SETTINGS));
    settingsButton_->setIcon(QIcon(QStringLiteral(":/shell/settings.png")));
    settingsButton_->setIconSize(QSize(32, 32));
    settingsButton_->setAutoRaise(true);
    settingsButton_->setCursor(Qt::PointingHandCursor);
    connect(settingsButton_, &QToolButton::clicked, this, &CTavelinDlg::showSetupMenu);

    fileButton_->setObjectName(QString::number(IDC_FILE));
    fileButton_->setText(fileMenu_->title());
    fileButton_->setMenu(fileMenu_);
    fileButton_->setPopupMode(QToolButton::InstantPopup);
    fileButton_->setStyleSheet(QStringLiteral("QToolButton { color: %1; } QToolButton::menu-indicator { image: none; }")
                                   .arg(kTipText.name()));
    fileButton_->setAutoRaise(true);
    fileButton_->setCursor(Qt::PointingHandCursor);
    fileButton_->setAccessibleName(fileMenu_->title());
    fileButton_->setToolTip(tr("Export or import word cards, reopen a recent text"));

    fileMenu_->addSeparator();
    // The history is reached through a lambda because history_ is still null here.
    fileMenu_->addMenu(new RecentTextsMenu(
        fileMenu_, [this] { return history_.get(); }, [this](const std::string& id) { OpenRecentText(id); }));
    positionPoll_.setInterval(kPositionPollMilliseconds);
    connect(&positionPoll_, &QTimer::timeout, this, &CTavelinDlg::keepReadingPosition);
    // Ticks for as long as the window lives; keepReadingPosition ignores those that come at the
    // wrong moment.
    positionPoll_.start();
    reviewRecount_.setSingleShot(true);
    connect(&reviewRecount_, &QTimer::timeout, this, [this] {
        if (reviewPage_) reviewPage_->quiz()->Start();
    });

    setupMenu_->addAction(tr("Settings"), this, &CTavelinDlg::OnSettings)->setData(ID_SETTINGS);
    setupMenu_->addAction(tr("Online Help"), this, &CTavelinDlg::OnOnlineHelp)->setData(ID_ONLINE_HELP);
    setupMenu_->addAction(tr("About Tavelin"), this, &CTavelinDlg::OnAbout)->setData(ID_ABOUT);
}

CTavelinDlg::~CTavelinDlg() {
    // The saver's destructor does not write anything, so a change still waiting for its timer
    // would be lost without this call.
    if (saver_) saver_->Save();
    placement_.StoreMaximised();
}

void CTavelinDlg::OnInitDialog() {
    DialogLoad loading(programFolder_, documentsFolder_, this);
    loading.exec();
    // May be null when the loading failed.
    lexicon_ = loading.takeLexicon();
    // One message for all, while the program starts with what is left.
    if (const QString problems = StartupProblemsText(loading.problems()); !problems.isEmpty())
        lexicon::report(problems.toStdString());
    if (lexicon_) {
        // Has to come before the hook is wrapped below: the saver's constructor installs the hook
        // that the lambda copies and calls. The other way round, the saver would overwrite the
        // wrapper and the recount would stop.
        saver_ = std::make_unique<LearnerListSaver>(*lexicon_, documentsFolder_);
        history_ = std::make_unique<TextHistory>(lexicon::learnerFolder(documentsFolder_));
        // Many changes in a row (a whole text marked known) make one recount.
        lexicon_->learner.changed = [this, save = lexicon_->learner.changed] {
            save();
            // Each start begins the wait again, so the recount follows the last change, whereas a
            // pending save is not put off. Changes made with the Review tab in front schedule no
            // recount.
            if (currentTab_ != TabReview) reviewRecount_.start(kReviewRecountMilliseconds);
        };
    }

    platform::InitSpeech(speech_);

    settingsButton_->setToolTip(tr("Settings and Help"));
    settingsButton_->setStyleSheet(QStringLiteral("QToolTip { color: %1; background-color: %2; border: 1px solid %1; }")
                                       .arg(kTipText.name(), kBackground.name()));

    tabs_->setBackColour(kBackground);
    for (const char* caption : kTabCaptions) tabs_->addTab(tr(caption));
    createPages();
    addTabKeys();
    // These two pages are filled when first shown; buildPendingPage clears the flags.
    hskPending_ = true;
    reviewPending_ = true;
    currentTab_ = TabBrowser;
    // Connected after the tabs are added, because a QTabBar makes its first tab current by itself
    // and that is not a choice of the user.
    connect(tabs_, &CEnTabCtrl::currentChanged, this, &CTavelinDlg::ShowPage);
    // The dictionary search lives in the Examples page's box.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(QKeySequence::Find)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] {
            ShowTab(TabExamples);
            examplesPage_->FocusWordBox();
        });
    layoutControls();

    if (placement_.StartMaximised()) ShowPage(currentTab_);
}

int CTavelinDlg::DoModal(const std::function<void()>& started) {
    OnInitDialog();
    // A zero timer fires only from a running event loop. The loading dialog's loop has ended by
    // now, so the callback runs inside the exec below.
    if (started) QTimer::singleShot(0, this, started);
    return exec();
}

void CTavelinDlg::createPages() {
    auto* browser = new CBrowserDlg(tabs_, *this);
    textPage_ = new CImportDlg(tabs_, *this);
    beginnerPage_ = new CSentenceDlg(tabs_, *this);
    advancedPage_ = new CExplainDlg(tabs_, *this);
    examplesPage_ = new CExampleDlg(tabs_, *this, shownExamples_);
    hskPage_ = new CHskDlg(tabs_, *this, shownExamples_);
    reviewPage_ = new CReviewDlg(tabs_, *this, shownExamples_);
    // The position in this list is the tab number that ShowPage and page use.
    pages_ = {browser, textPage_, beginnerPage_, advancedPage_, examplesPage_, hskPage_, reviewPage_};
    for (CPageDlg* page : pages_) page->hide();
}

void CTavelinDlg::SetExamplesWord(const QString& word) { examplesPage_->SetExamplesWord(word); }

void CTavelinDlg::ShowExamplesFor(const QString& word) { examplesPage_->ShowExamplesFor(word); }

void CTavelinDlg::BuildExamplesPage(const std::string& query) { examplesPage_->BuildExamplesPage(query); }

void CTavelinDlg::Speak(std::u16string_view text) {
    platform::SpeakText(speech_.voice.get(), QString::fromStdU16String(std::u16string(text)));
}

bool CTavelinDlg::CanSpeak() { return platform::DiagnoseSpeech(speech_.voice.get()) == platform::SpeechProblem::None; }

void CTavelinDlg::ShowReviewDue(std::size_t due) {
    // Built from the fixed caption and not from the tab's present text, so the counts do not pile
    // up: 12 due words give "Review 12", then 7 give "Review 7", and 0 the bare caption.
    const QString caption = tr(kTabCaptions[TabReview]);
    // A count may arrive before the tabs are added.
    if (TabReview < tabs_->count())
        tabs_->tabBar()->setTabText(TabReview, due == 0 ? caption : QStringLiteral("%1 %2").arg(caption).arg(due));
}

void CTavelinDlg::ShowTab(int tab) {
    ShowPage(tab);
    // ShowPage leaves currentTab_ alone when it refuses a tab, so this comparison tells whether
    // page(tab) may be used.
    if (tab == currentTab_) page(tab)->update();
}

void CTavelinDlg::RecordStudiedText(const QString& text) {
    // Holds the history's id of the text, not the text itself. It is empty without a history or
    // when recording fails, which also stops the position polling.
    studiedText_ = history_ ? history_->Record(text.toStdString()).value_or(std::string()) : std::string();
}

// Both texts come as functions, so the text of the second page is produced only when its turn
// comes.
void CTavelinDlg::LoadStudyPages(PageText beginner, PageText advanced) {
    if (scrollAfterLoad_ > 0) {
        QWebEnginePage* page = beginnerPage_->browser()->page();
        // The handle exists only once connect has returned, yet the lambda needs it to disconnect
        // itself after one load; the shared pointer lets both reach it.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(page, &QWebEnginePage::loadFinished, this, [page, connection, y = scrollAfterLoad_] {
            disconnect(*connection);
            // The whole text first: a long one comes in parts after the first paint.
            page->runJavaScript(QStringLiteral("if (window.showLater) showLater(); window.scrollTo(0, %1)").arg(y));
        });
        // Used once, so that the next text studied afresh does not jump to this position.
        scrollAfterLoad_ = 0;
    }
    // The page on show loads alone first: the two pages share the engine's
    // time, and the learner waits only for the one in front.
    const bool advancedFirst = currentTab_ == TabAdvanced;
    CStudyPageDlg* first = advancedFirst ? static_cast<CStudyPageDlg*>(advancedPage_) : beginnerPage_;
    CStudyPageDlg* second = advancedFirst ? static_cast<CStudyPageDlg*>(beginnerPage_) : advancedPage_;
    // Numbers the runs. If run 6 starts while the first page of run 5 is loading, the lambda of
    // run 5 finds 6 in studyPagesLoad_ and loads nothing.
    const std::uint64_t load = ++studyPagesLoad_;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(first->browser(), &QWebEngineView::loadFinished, this,
                          [this, second, connection, load, text = advancedFirst ? beginner : advanced] {
                              disconnect(*connection);
                              // A later study run brings its own pages.
                              if (load == studyPagesLoad_) second->LoadPage(text());
                          });
    // Started after the connection is made, so the end of the load cannot be missed.
    first->LoadPage(advancedFirst ? advanced() : beginner());
}

std::vector<PageServices::RecentText> CTavelinDlg::RecentTexts() const {
    std::vector<RecentText> texts;
    if (history_)
        for (const StudiedText& text : history_->texts()) texts.push_back({text.id, text.title});
    return texts;
}

void CTavelinDlg::OpenRecentText(const std::string& id) {
    const std::optional<std::string> text = history_ ? history_->Text(id) : std::nullopt;
    if (!text) return;
    // Set before the study run, because LoadStudyPages reads it when the new pages are loaded.
    scrollAfterLoad_ = history_->Find(id)->position;
    StudyText(QString::fromStdString(*text));
}

// Polled while the Beginner page is on show: the page scrolls without telling the program.
void CTavelinDlg::keepReadingPosition() {
    if (currentTab_ != TabBeginner || studiedText_.empty() || !history_) return;
    beginnerPage_->browser()->page()->runJavaScript(
        QStringLiteral("window.scrollY"), [this, id = studiedText_](const QVariant& y) {
            // The answer comes later, when another text may already be studied; the captured id
            // keeps an old position from being stored for the new text. A position of 812.6 is
            // stored as 813.
            if (y.isValid() && id == studiedText_) history_->SetPosition(id, qRound(y.toDouble()));
        });
}

void CTavelinDlg::ShowBeginnerClause(std::int32_t clause) {
    beginnerPage_->document().SelectBeginnerClause(clause);
    ShowTab(TabBeginner);
}

void CTavelinDlg::ShowAdvancedClause(std::int32_t clause) {
    advancedPage_->document().SelectAdvancedClause(clause);
    ShowTab(TabAdvanced);
}

void CTavelinDlg::ShowExamples(std::u16string_view word) {
    const QString text = QString::fromStdU16String(std::u16string(word));
    SetExamplesWord(text);
    ShowExamplesFor(text);
}

void CTavelinDlg::StudyText(const QString& text) {
    // The edit is filled as well, so that the Text page shows what is being studied.
    textPage_->textEdit()->setPlainText(text);
    textPage_->AnalyseText(text);
}

// Also runs before the pages exist, from early resize events. In a window 1000 wide the strip
// spans 7 to 993, the File button 894 to 942 and the settings button 950 to 982.
void CTavelinDlg::layoutControls() {
    const int cx = width();
    const int cy = height();
    settingsButton_->setGeometry(cx - 50, 4, 32, 32);
    fileButton_->setGeometry(cx - 106, 8, 48, 28);
    tabs_->setGeometry(7, 7, cx - 14, cy - 14);
    for (CPageDlg* page : pages_)
        if (page) page->setGeometry(tabs_->pageRect());
    // The strip covers the area of both buttons, so they are lifted above it to stay visible and
    // clickable.
    settingsButton_->raise();
    fileButton_->raise();
}

// An unknown tab number or a page not created yet leaves everything as it was.
void CTavelinDlg::ShowPage(int tab) {
    if (tab < 0 || tab >= TabCount || pages_[std::size_t(tab)] == nullptr) return;
    currentTab_ = tab;
    if (tabs_->currentIndex() != tab) {
        // Without the blocker, the strip's currentChanged would call ShowPage again from within
        // itself.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(tab);
    }
    for (int i = 0; i < TabCount; ++i) pages_[std::size_t(i)]->setVisible(i == tab);
    buildPendingPage(tab);
    if (tab == TabHsk || tab == TabReview) page(tab)->browser()->setFocus();
}

// Each flag is cleared after its page is built, so returning to the tab keeps the page as the
// learner left it.
void CTavelinDlg::buildPendingPage(int tab) {
    if (tab == TabHsk && hskPending_) {
        hskPage_->BuildPage();
        hskPending_ = false;
    } else if (tab == TabReview && reviewPending_) {
        reviewPage_->BuildPage();
        reviewPending_ = false;
    }
}

void CTavelinDlg::triggerInCurrentBrowser(int action) {
    // The Text page is left out, as these actions go to a browser.
    if (currentTab_ == TabText) return;
    CPageView* browser = page(currentTab_)->browser();
    if (browser == nullptr) return;
    // The engine selects and copies in the focused frame only.
    browser->setFocus();
    browser->triggerPageAction(static_cast<QWebEnginePage::WebAction>(action));
}

void CTavelinDlg::OnSelectAll() { triggerInCurrentBrowser(QWebEnginePage::SelectAll); }

void CTavelinDlg::OnCopy() { triggerInCurrentBrowser(QWebEnginePage::Copy); }

void CTavelinDlg::OnSettings() {
    DialogSet settings(speech_, this);
    settings.exec();
}

void CTavelinDlg::OnOnlineHelp() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHelpPageAddress))); }

void CTavelinDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CTavelinDlg::showSetupMenu() {
    const QPoint corner = settingsButton_->mapToGlobal(settingsButton_->rect().bottomRight());
    // A popup is placed by its top left corner, so the menu's width is taken off to align the
    // right edges: with the button's corner at x 982, a menu 150 wide opens at 832.
    setupMenu_->popup(corner - QPoint(setupMenu_->sizeHint().width(), 0));
}

void CTavelinDlg::setVisible(bool visible) {
    const bool placed = placement_.BeforeShow(visible);
    QDialog::setVisible(visible);
    // Follows the base call, so the page is laid out and shown in a window that already has its
    // new visibility.
    if (placed) ShowPage(currentTab_);
}

void CTavelinDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    placement_.Moved();
}

void CTavelinDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls();
    placement_.Resized();
}

void CTavelinDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The type test above makes the cast valid. The event carries the state before the change,
    // while the window already has the new one.
    if (placement_.StateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState())) ShowPage(currentTab_);
}

// Escape would end the program, as closing a dialog does; the main window ignores it.
void CTavelinDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
