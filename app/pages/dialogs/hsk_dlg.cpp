#include "app/pages/dialogs/hsk_dlg.h"

#include "app/pages/dialogs/learning_document.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/shell/tavelin_dlg.h"

void CHskDlg::BuildPage() {
    study::CLexicon* lexicon = mainWindow()->lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildHskPage(*lexicon, state_, LearningFontsFromSettings()));
}

void CHskDlg::OnVerb(const study::AppAddress& address) {
    CTavelinDlg* main = mainWindow();
    if (!main->lexicon()) return;
    CLearningHost host(main);
    CLearningDocument page(*this);
    pages::DoHskVerb({*main->lexicon(), host}, page, state_, address);
}
