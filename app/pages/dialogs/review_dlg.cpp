#include "app/pages/dialogs/review_dlg.h"

#include "app/frame/page_services.h"
#include "app/pages/dialogs/learning_host.h"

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
