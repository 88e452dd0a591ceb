/*
 * Stacks the quiz above the browser with the review lists. BuildPage and the verbs share state_,
 * while the quiz is a child widget that works through the page's services.
 */
#include "app/pages/dialogs/review_dlg.h"

#include "app/frame/page_zoom.h"
#include "app/frame/page_view.h"

#include "app/frame/page_services.h"
#include "app/frame/page_view.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/pages/quiz/review_quiz.h"

CReviewDlg::CReviewDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples)
    : CLearningPageDlg(parent, services, shownExamples, PageBrowser::Deferred), quiz_(new CReviewQuiz(this, services)) {
    // Runs at construction and again from showEvent, so Start has to bear repeated calls.
    quiz_->Start();
    RememberPageZoom(this, browser(), QStringLiteral("zoom_review"));
}

void CReviewDlg::BuildPage() {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildReviewPage(*lexicon, state_, LearningFontsFromSettings()));
}

void CReviewDlg::OnVerb(const study::AppAddress& address) {
    RunVerb([&](const pages::LearningContext& context, pages::LearningDocument& page) {
        pages::DoReviewVerb(context, page, state_, address);
    });
}

void CReviewDlg::resizeEvent(QResizeEvent* event) {
    CLearningPageDlg::resizeEvent(event);
    quiz_->setGeometry(0, 0, width(), CReviewQuiz::kHeight);
    // Set after the base handler so that this placement lasts; the quiz keeps its fixed height and
    // the browser gets the rest, down to 0.
    browser()->setGeometry(0, CReviewQuiz::kHeight, width(), qMax(0, height() - CReviewQuiz::kHeight));
}

void CReviewDlg::showEvent(QShowEvent* event) {
    CLearningPageDlg::showEvent(event);
    quiz_->Start();
}
