// The Text page built without a main window: everything it asks of the
// window goes through the services it was given.
#include <QTest>
#include <QTextEdit>
#include <vector>

#include "app/frame/page_services.h"
#include "app/study/clause.h"
#include "app/study/dialogs/import_dlg.h"
#include "lexicon/load_character_maps.h"
#include "program_fixture.h"

namespace {

// Stands in for the main window. Only ShowTab and LoadStudyPages record what they receive. The
// lexicon, the clause list and the documents folder hand out members of this object, and the other
// calls do nothing. The members are public so that a test can set the lexicon and read the results
// directly.
class RecordingServices : public PageServices {
public:
    study::CLexicon* lexicon() override { return lexicon_; }
    std::vector<std::unique_ptr<study::CClause>>& clauses() override { return clauses_; }
    const std::filesystem::path& documentsFolder() const override { return folder_; }
    void Speak(std::u16string_view) override {}
    bool CanSpeak() override { return false; }
    void ShowReviewDue(std::size_t) override {}
    void ShowTab(int tab) override { tabs.push_back(tab); }
    void RecordStudiedText(const QString&) override {}
    std::vector<RecentText> RecentTexts() const override { return {}; }
    void OpenRecentText(const std::string&) override {}
    // Both page texts arrive as callables and are run here at once, the beginner one first, so the
    // finished strings can be searched after AnalyseText returns.
    void LoadStudyPages(PageText beginner, PageText advanced) override {
        pages.push_back({beginner(), advanced()});
    }
    void ShowBeginnerClause(std::int32_t) override {}
    void ShowAdvancedClause(std::int32_t) override {}
    void ShowExamples(std::u16string_view) override {}
    void StudyText(const QString&) override {}
    void SelectAll() override {}
    void Copy() override {}

    // Null until a test sets it, and not owned. The test without a lexicon relies on this default.
    study::CLexicon* lexicon_ = nullptr;
    std::vector<std::unique_ptr<study::CClause>> clauses_;
    std::filesystem::path folder_;
    std::vector<int> tabs;
    std::vector<std::pair<std::u16string, std::u16string>> pages;
};

}  // namespace

class TextPageAloneTest : public QObject {
    Q_OBJECT

private slots:
    void studyWritesBothPagesThroughTheServicesAndShowsTheBeginnerTab() {
        ProgramFixture fixture;
        study::CLexicon lexicon;
        QVERIFY(lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, fixture.documents()));
        RecordingServices services;
        services.lexicon_ = &lexicon;
        // The services are declared before the page, so they outlive it when the test ends.
        CImportDlg page(nullptr, services);

        page.AnalyseText(QStringLiteral("你好中文"));
        QCOMPARE(services.clauses_.size(), std::size_t(1));
        QCOMPARE(services.clauses_[0]->words.size(), std::size_t(4));
        QCOMPARE(services.pages.size(), std::size_t(1));
        // Ids are built as k, clause, dash, word, both counted from zero. The single clause has
        // four words, so k0-3 is its last word, and finding it shows that the page was written to
        // the end.
        QVERIFY(services.pages[0].first.find(u"k0-3") != std::u16string::npos);
        QVERIFY(services.pages[0].second.find(u"k0-3") != std::u16string::npos);
        QCOMPARE(services.tabs, std::vector<int>{TabBeginner});
        QCOMPARE(page.wordCounters()[0], 4);
    }

    // The services keep their null lexicon here, so AnalyseText must leave before it makes clauses
    // or pages, yet still ask for the Beginner tab exactly once.
    void withoutALexiconNothingIsStudiedAndTheBeginnerTabIsShown() {
        RecordingServices services;
        CImportDlg page(nullptr, services);
        page.AnalyseText(QStringLiteral("你好"));
        QVERIFY(services.clauses_.empty());
        QVERIFY(services.pages.empty());
        QCOMPARE(services.tabs, std::vector<int>{TabBeginner});
    }
};

QTEST_MAIN(TextPageAloneTest)

#include "text_page_alone_test.moc"
