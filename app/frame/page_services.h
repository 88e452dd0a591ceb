// What a page may ask of the window that holds it. Each page is handed one
// when it is built and knows nothing else of the window or of the other
// pages, so a page can be built and driven without the main window.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The pages' data lie below the pages; only the pages look inside.
namespace study {
struct CClause;
struct CLexicon;
}  // namespace study

// The tabs of the main window, in their order.
enum PageTab { TabBrowser, TabText, TabBeginner, TabAdvanced, TabExamples, TabHsk, TabReview, TabCount };

class PageServices {
public:
    // Null until the loading window has closed, and after a failed load.
    virtual study::CLexicon* lexicon() = 0;
    // The clauses of the study text.
    virtual std::vector<std::unique_ptr<study::CClause>>& clauses() = 0;
    virtual const std::filesystem::path& documentsFolder() const = 0;

    // Returns when the text has been spoken.
    virtual void Speak(std::u16string_view text) = 0;
    // Whether a voice and a device are there to speak with.
    virtual bool CanSpeak() = 0;
    // The number of review cards due, shown on the Review tab.
    virtual void ShowReviewDue(std::size_t due) = 0;
    // Shows exactly this tab's page (HSK and Review are built on their first showing).
    virtual void ShowTab(int tab) = 0;
    // Keeps a newly studied text in the history, to be reopened where the reading stopped.
    virtual void RecordStudiedText(const QString& text) = 0;
    struct RecentText {
        std::string id;
        std::string title;  // UTF-8
    };
    // The history, the latest first.
    virtual std::vector<RecentText> RecentTexts() const = 0;
    // Studies a text of the history again and scrolls to where the reading stopped.
    virtual void OpenRecentText(const std::string& id) = 0;
    // Writes the Beginner and Advanced pages, each text made when its page
    // is loaded: the page on show first, the other once that one has loaded.
    using PageText = std::function<std::u16string()>;
    virtual void LoadStudyPages(PageText beginner, PageText advanced) = 0;
    // Selects the clause on that page and brings its tab to the front.
    virtual void ShowBeginnerClause(std::int32_t clause) = 0;
    virtual void ShowAdvancedClause(std::int32_t clause) = 0;
    // The word's example sentences on the Examples tab, brought to the front.
    virtual void ShowExamples(std::u16string_view word) = 0;
    // The text on the Text page, studied.
    virtual void StudyText(const QString& text) = 0;
    // Select-all and copy in the current page's browser.
    virtual void SelectAll() = 0;
    virtual void Copy() = 0;

protected:
    ~PageServices() = default;
};
