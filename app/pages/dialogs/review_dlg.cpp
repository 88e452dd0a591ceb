#include "app/pages/dialogs/review_dlg.h"

#include "app/pages/dialogs/learning_document.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/frame/page_services.h"

CReviewDlg::CReviewDlg(QWidget* parent, PageServices& services)
    : CStudyPageDlg(parent, services, PageBrowser::Deferred) {
    if (study::CLexicon* lexicon = services.lexicon()) pages::StartReviewPage(*lexicon);
}

void CReviewDlg::BuildPage() {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildReviewPage(*lexicon, state_, LearningFontsFromSettings()));
}

void CReviewDlg::OnVerb(const study::AppAddress& address) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    CLearningHost host(services());
    CLearningDocument page(*this);
    pages::DoReviewVerb({*lexicon, host}, page, state_, address);
}
