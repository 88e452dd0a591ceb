// Tab 6, "Review": a spaced-repetition quiz over the learner's to-learn
// words above the list of those words by HSK level, each with its reveal box.
#pragma once

#include "app/pages/html/review_page.h"
#include "app/pages/dialogs/learning_page_dlg.h"

class CReviewQuiz;

class CReviewDlg : public CLearningPageDlg {
public:
    static constexpr int IDD = 186;

    // The review lists start empty and the quiz sentences Chinese first.
    CReviewDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples);

    // Built on the first showing of the tab, not at start.
    void BuildPage();

    const pages::ReviewPageState& state() const { return state_; }
    CReviewQuiz* quiz() const { return quiz_; }

protected:
    void OnVerb(const study::AppAddress& address) override;
    void resizeEvent(QResizeEvent* event) override;
    // The quiz follows the lists each time the tab is shown.
    void showEvent(QShowEvent* event) override;

private:
    pages::ReviewPageState state_;
    CReviewQuiz* quiz_;
};
