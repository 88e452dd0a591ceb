#include "app/pages/dialogs/hsk_dlg.h"

#include "app/pages/dialogs/learning_document.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/frame/page_services.h"

void CHskDlg::BuildPage() {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildHskPage(*lexicon, state_, LearningFontsFromSettings()));
}

void CHskDlg::OnVerb(const study::AppAddress& address) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    CLearningHost host(services());
    CLearningDocument page(*this);
    pages::DoHskVerb({*lexicon, host}, page, state_, address);
}
