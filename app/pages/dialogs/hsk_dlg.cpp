/*
 * Builds the HSK page and runs its verbs on the same state_, so what a verb changes there is still
 * present at the next build.
 */
#include "app/pages/dialogs/hsk_dlg.h"

#include "app/frame/page_services.h"
#include "app/pages/dialogs/learning_host.h"

void CHskDlg::BuildPage() {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildHskPage(*lexicon, state_, LearningFontsFromSettings()));
}

void CHskDlg::OnVerb(const study::AppAddress& address) {
    RunVerb([&](const pages::LearningContext& context, pages::LearningDocument& page) {
        pages::DoHskVerb(context, page, state_, address);
    });
}
