// Tab 6, "Review": the review quiz over the learner's to-learn words.
#pragma once

#include "app/pages/html/review_page.h"
#include "app/pages/dialogs/learning_page_dlg.h"

class CReviewDlg : public CLearningPageDlg {
public:
    static constexpr int IDD = 186;

    // The review lists start empty and the quiz Chinese first.
    CReviewDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples)
        : CLearningPageDlg(parent, services, shownExamples, PageBrowser::Deferred) {}

    // Built on the first showing of the tab, not at start.
    void BuildPage();

    const pages::ReviewPageState& state() const { return state_; }

protected:
    void OnVerb(const study::AppAddress& address) override;

private:
    pages::ReviewPageState state_;
};
