// The main window: the tab strip with its seven pages, the settings button,
// the shared lexicon and the study text's clauses. It runs modally for the
// whole run; closing it ends the program.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/page_services.h"
#include "app/pages/html/learning_pages.h"
#include "app/shell/learner_list_saver.h"
#include "app/shell/window_placement.h"
#include "app/study/clause.h"
#include "app/study/clexicon.h"
#include "app/study/html/study_pages.h"
#include "platform/speech.h"

class CEnTabCtrl;
class CPageDlg;
class CBrowserDlg;
class CImportDlg;
class CSentenceDlg;
class CExplainDlg;
class CExampleDlg;
class CHskDlg;
class CReviewDlg;
class FileMenu;
class TextHistory;
class QToolButton;
class QMenu;

class CTavelinDlg : public QDialog, public PageServices {
    Q_OBJECT
public:
    static constexpr int IDD = 102;
    static constexpr int IDC_TAB = 1007;
    static constexpr int IDC_SETTINGS = 1067;
    static constexpr int IDC_FILE = 1068;
    static constexpr int IDI_SETTINGS = 213;
    static constexpr int IDR_SETUP_MENU = 165;
    static constexpr int ID_SETTINGS = 32782;
    static constexpr int ID_ONLINE_HELP = 32771;
    static constexpr int ID_ABOUT = 32776;
    static constexpr int ID_SELECT_ALL = 32781;
    static constexpr int ID_COPY = 32780;

    using enum PageTab;

    static constexpr int kPositionPollMilliseconds = 1000;
    static constexpr int kReviewRecountMilliseconds = 500;
    static constexpr int kMinimumWidth = 1000;
    static constexpr int kMinimumHeight = 700;

    // The engine libraries are looked for in the program folder; the learner's
    // lists live in <documents>/Tavelin.
    CTavelinDlg(const std::filesystem::path& programFolder, const std::filesystem::path& documentsFolder,
                QWidget* parent = nullptr);
    // Saves the learner's lists, then whether the window was maximised.
    ~CTavelinDlg() override;

    // Loads the lexicon behind the loading window and builds the pages.
    void OnInitDialog();
    // OnInitDialog, then the modal run; started, when given, is the first thing the run does.
    int DoModal(const std::function<void()>& started = {});

    study::CLexicon* lexicon() override { return lexicon_.get(); }
    study::ClauseList& clauses() override { return clauses_; }
    const std::filesystem::path& documentsFolder() const override { return documentsFolder_; }
    platform::Speech& speech() { return speech_; }

    CEnTabCtrl* tabStrip() const { return tabs_; }
    QToolButton* settingsButton() const { return settingsButton_; }
    QMenu* setupMenu() const { return setupMenu_; }
    QToolButton* fileButton() const { return fileButton_; }
    FileMenu* fileMenu() const { return fileMenu_; }
    CPageDlg* page(int tab) const { return pages_[std::size_t(tab)]; }
    CImportDlg* textPage() const { return textPage_; }
    CHskDlg* hskPage() const { return hskPage_; }
    CReviewDlg* reviewPage() const { return reviewPage_; }
    CExampleDlg* examplesPage() const { return examplesPage_; }
    const pages::ShownExamples& shownExamples() const { return shownExamples_; }
    int currentTab() const { return currentTab_; }

    // Shows exactly this page; the HSK and Review pages are built on their first showing.
    void ShowPage(int tab);

    // The word shown above the Examples page's sentences.
    void SetExamplesWord(const QString& word);
    // The word's example sentences on the Examples tab, brought to the front.
    void ShowExamplesFor(const QString& word);
    // The same for a GBK query.
    void BuildExamplesPage(const std::string& query);

    void Speak(std::u16string_view text) override;
    bool CanSpeak() override;
    void ShowReviewDue(std::size_t due) override;
    void ShowTab(int tab) override;
    void RecordStudiedText(const QString& text) override;
    void LoadStudyPages(PageText beginner, PageText advanced) override;
    std::vector<RecentText> RecentTexts() const override;
    void OpenRecentText(const std::string& id) override;
    const TextHistory* textHistory() const { return history_.get(); }
    void ShowBeginnerClause(std::int32_t clause) override;
    void ShowAdvancedClause(std::int32_t clause) override;
    void ShowExamples(std::u16string_view word) override;
    void StudyText(const QString& text) override;
    void SelectAll() override { OnSelectAll(); }
    void Copy() override { OnCopy(); }

    void OnSelectAll();
    void OnCopy();
    void OnSettings();
    void OnOnlineHelp();
    void OnAbout();

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createPages();
    void layoutControls();
    void addTabKeys();
    void showSetupMenu();
    void buildPendingPage(int tab);
    void triggerInCurrentBrowser(int action);
    void keepReadingPosition();

    std::filesystem::path programFolder_;
    std::filesystem::path documentsFolder_;
    CEnTabCtrl* tabs_;
    QToolButton* settingsButton_;
    QMenu* setupMenu_;
    QToolButton* fileButton_;
    FileMenu* fileMenu_;
    std::array<CPageDlg*, TabCount> pages_{};
    CImportDlg* textPage_ = nullptr;
    CSentenceDlg* beginnerPage_ = nullptr;
    CExplainDlg* advancedPage_ = nullptr;
    CExampleDlg* examplesPage_ = nullptr;
    CHskDlg* hskPage_ = nullptr;
    CReviewDlg* reviewPage_ = nullptr;
    std::unique_ptr<study::CLexicon> lexicon_;
    std::unique_ptr<LearnerListSaver> saver_;
    std::unique_ptr<TextHistory> history_;
    std::string studiedText_;   // the id of the text on the study pages
    int scrollAfterLoad_ = 0;   // where the next Beginner page opens
    std::uint64_t studyPagesLoad_ = 0;  // counts the study runs' page loads
    QTimer positionPoll_;
    QTimer reviewRecount_;  // the due count follows list changes made on other tabs
    std::vector<std::unique_ptr<study::CClause>> clauses_;
    pages::ShownExamples shownExamples_;
    platform::Speech speech_;
    int currentTab_ = TabBrowser;
    WindowPlacement placement_;
    bool hskPending_ = true;
    bool reviewPending_ = true;
};
