/*
 * Gives a verb its context and document for one call.
 */
#include "app/pages/dialogs/learning_page_dlg.h"

#include "app/frame/page_services.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/pages/dialogs/web_learning_document.h"

void CLearningPageDlg::RunVerb(const Verb& verb) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    // Both objects die when RunVerb returns, so a verb must not keep references to them.
    LearningHost host(services());
    WebLearningDocument page(*this);
    verb({*lexicon, shownExamples_, host}, page);
}
