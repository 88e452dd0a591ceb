#include "app/pages/dialogs/learning_page_dlg.h"

#include "app/frame/page_services.h"
#include "app/pages/dialogs/learning_document.h"
#include "app/pages/dialogs/learning_host.h"

void CLearningPageDlg::RunVerb(const Verb& verb) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    CLearningHost host(services());
    CLearningDocument page(*this);
    verb({*lexicon, shownExamples_, host}, page);
}
