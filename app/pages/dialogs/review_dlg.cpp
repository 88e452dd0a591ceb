#include "app/pages/dialogs/review_dlg.h"

#include "app/pages/dialogs/learning_document.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/shell/tavelin_dlg.h"

CReviewDlg::CReviewDlg(CEnTabCtrl* tabStrip) : CStudyPageDlg(tabStrip, PageBrowser::Deferred) {
    if (study::CLexicon* lexicon = mainWindow()->lexicon()) pages::StartReviewPage(*lexicon);
}

void CReviewDlg::BuildPage() {
    study::CLexicon* lexicon = mainWindow()->lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildReviewPage(*lexicon, state_, LearningFontsFromSettings()));
}

void CReviewDlg::OnVerb(const study::AppAddress& address) {
    CTavelinDlg* main = mainWindow();
    if (!main->lexicon()) return;
    CLearningHost host(main);
    CLearningDocument page(*this);
    pages::DoReviewVerb({*main->lexicon(), host}, page, state_, address);
}
